#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PathText.h"

// The file behind a page the editor shows, and saving the page back into it.
namespace pictavelo::PageFile {

// The path of the file that a browser location names, by the rules of the system of the
// given style, or nothing when the location names no such file. Every percent escape is
// decoded to its byte, so the path holds the file name's own bytes whatever they are; a
// query or fragment after the path is no part of it. On Windows "file:///C:/x" names
// "C:\x", and a server's name before the path its shared folder: "file://server/share/x"
// names "\\server\share\x". A POSIX path has no server's name, so there the location
// must name this machine's file.
std::optional<std::string> PathOfLocation(std::string_view location, PathText::Style style = PathText::kStyle);

// The text of a saved page: the serialised root element, ASCII like every page of the
// album, and one CR LF.
std::string SavedText(std::string_view rootHtml);

// Writes the page beside its file and renames it over the file, so that a failure leaves
// the page as it was rather than cut short. A page marked read-only is left as it is.
// Throws FileError naming the file.
void Save(const std::string& path, std::string_view rootHtml);

// What a page's file holds, as far as telling whether another program has written it since:
// the hash of its content, or nothing when it can't be read (there is none).
using OnDisk = std::optional<std::uint64_t>;
OnDisk ReadOnDisk(const std::string& path);

// Records in the album's record the caption and the title saved on a photo page, so that
// the album keeps them when it is made again, and the new stamps of the page and its twin.
// The album folder holds the pages' folder. An album without a record, or a page that its
// record doesn't know, records nothing. Throws FileError when the record can't be read or
// written.
void RecordCaptionAndTitle(const std::string& pagePath, const std::string& twinPath, const std::string& caption,
                           const std::string& title);

}  // namespace pictavelo::PageFile
