#include "editor/PageFile.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "generator/AlbumRecord.h"
#include "generator/ContentHash.h"
#include "generator/HtmlEncoding.h"
#include "generator/PageVocabulary.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo::PageFile {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A percent sign that starts no escape stands for itself, as browsers read it.
std::string PercentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '%' && index + 2 < text.size()) {
            const int high = HexValue(text[index + 1]);
            const int low = HexValue(text[index + 2]);
            if (high >= 0 && low >= 0) {
                decoded += char(high * 16 + low);
                index += 2;
                continue;
            }
        }
        decoded += text[index];
    }
    return decoded;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The Windows path of a decoded location path ("/C:/x"), on the server when one is named. Only
// a path from a drive's root or a server's share is taken: one from the root alone would name
// a file on whichever drive is current. No Windows name holds a slash, so an escaped one still
// separates folders.
std::optional<std::string> WindowsPath(std::string_view server, std::string path)
{
    std::ranges::replace(path, '/', '\\');
    if (!server.empty()) return "\\\\" + std::string(server) + path;
    const bool fromDrive = path.size() > 3 && IsAsciiLetter(path[1]) && path[2] == ':' && path[3] == '\\';
    if (fromDrive) return path.substr(1);
    // "file:////server/share/x", the older way of naming a share.
    if (path.starts_with("\\\\")) return path;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PathOfLocation(std::string_view location, PathText::Style style)
{
    constexpr std::string_view kScheme = "file:";
    if (!EqualIgnoringCase(location.substr(0, kScheme.size()), kScheme)) return std::nullopt;
    location.remove_prefix(kScheme.size());
    location = location.substr(0, location.find_first_of("?#"));
    std::string_view server;
    if (location.starts_with("//")) {
        location.remove_prefix(2);
        server = location.substr(0, location.find('/'));
        location.remove_prefix(server.size());
        if (EqualIgnoringCase(server, "localhost")) server = {};
    }
    if (!location.starts_with('/')) return std::nullopt;
    auto path = PercentDecoded(location);
    // A NUL would end the name early: the path would name another file.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    if (style == PathText::Style::Windows) return WindowsPath(server, std::move(path));
    // Dropping another machine's name would name a file of this one instead.
    if (!server.empty()) return std::nullopt;
    return path;
}

std::string SavedText(std::string_view rootHtml) { return HtmlEncoding::AsciiMarkup(rootHtml) + "\r\n"; }

void Save(const std::string& path, std::string_view rootHtml)
{
    if (FileSystem::IsReadOnly(path)) throw FileError("Cannot write", path, "The page is read-only");
    FileSystem::ReplaceFile(path, SavedText(rootHtml));
}

OnDisk ReadOnDisk(const std::string& path)
{
    try {
        return ContentHashOfFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void RecordCaptionAndTitle(const std::string& pagePath, const std::string& twinPath, const std::string& caption,
                           const std::string& title)
{
    const auto pagesFolder = PathText::FolderPart(pagePath);
    const auto albumFolder = PathText::FolderPart(pagesFolder);
    auto record = AlbumRecordFile::Read(albumFolder);
    if (!record) return;
    auto* photo = record->PhotoWithPage(PathText::LastComponent(pagePath));
    if (!photo) return;
    photo->caption = caption;
    photo->title = title;
    for (const auto& page : {pagePath, twinPath}) {
        auto* file =
            record->File(AlbumRecordFile::InFolder(PageVocabulary::Folder::kPages, PathText::LastComponent(page)));
        if (!file) continue;
        if (const auto stamp = FileSystem::StampOfOwnFile(page)) file->stamp = *stamp;
    }
    AlbumRecordFile::Write(albumFolder, *record);
}

}  // namespace pictavelo::PageFile
