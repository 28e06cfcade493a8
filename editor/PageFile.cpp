#include "editor/PageFile.h"

#include <algorithm>
#include <cctype>

#include "generator/HtmlEncoding.h"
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

}  // namespace

std::optional<std::string> PathOfLocation(std::string_view location)
{
    constexpr std::string_view kScheme = "file:";
    if (!EqualIgnoringCase(location.substr(0, kScheme.size()), kScheme)) return std::nullopt;
    location.remove_prefix(kScheme.size());
    location = location.substr(0, location.find_first_of("?#"));
    if (location.starts_with("//")) {
        // Only this machine's files: no host, or "localhost".
        location.remove_prefix(2);
        const auto host = location.substr(0, location.find('/'));
        if (!host.empty() && !EqualIgnoringCase(host, "localhost")) return std::nullopt;
        location.remove_prefix(host.size());
    }
    if (!location.starts_with('/')) return std::nullopt;
    auto path = PercentDecoded(location);
    // A NUL would end the name early: the path would name another file.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

std::string SavedText(std::string_view rootHtml) { return HtmlEncoding::AsciiMarkup(rootHtml) + "\r\n"; }

void Save(const std::string& path, std::string_view rootHtml)
{
    if (FileSystem::IsReadOnly(path)) throw FileError("Cannot write \"" + path + "\": The page is read-only");
    FileSystem::ReplaceFile(path, SavedText(rootHtml));
}

}  // namespace pictavelo::PageFile
