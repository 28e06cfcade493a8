#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file behind a page the editor shows, and saving the page back into it.
namespace pictavelo::PageFile {

// The path of the local file that a browser location names, or nothing when the location
// is no local file. Every percent escape is decoded to its byte, so the path holds the
// file name's own bytes whatever they are; a query or fragment after the path is no part
// of it.
std::optional<std::string> PathOfLocation(std::string_view location);

// The text of a saved page: the serialised root element, ASCII like every page of the
// album, and one CR LF.
std::string SavedText(std::string_view rootHtml);

// Writes the page beside its file and renames it over the file, so that a failure leaves
// the page as it was rather than cut short. A page marked read-only is left as it is.
// Throws FileError naming the file.
void Save(const std::string& path, std::string_view rootHtml);

}  // namespace pictavelo::PageFile
