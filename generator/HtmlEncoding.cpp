#include "generator/HtmlEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/Utf8.h"

namespace pictavelo::HtmlEncoding {

namespace {

constexpr std::string_view kMarkup = "<>&\"";

// % # and ? start the parts of a URL after the path; the browser reads a backslash as a
// folder separator and a colon as the end of a scheme ("javascript:", "http:").
constexpr std::string_view kUrlSpecial = "%#?\\:";

constexpr bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

constexpr bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// For each byte, whether it stands in a page as it is: pages are ASCII, markup is escaped.
constexpr auto kPlainInText = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0; byte < plain.size(); ++byte)
        plain[byte] = IsAscii(char(byte)) && kMarkup.find(char(byte)) == std::string_view::npos;
    return plain;
}();

// URL parsers drop control characters and strip blanks at either end, so those are encoded
// as well; a blank inside a name works as it is. A refresh URL that begins with a quote is
// read as quoted, so a leading quote is encoded too.
bool NeedsPercentEncoding(std::string_view name, std::size_t index)
{
    const char c = name[index];
    if (c == ' ') return index == 0 || index + 1 == name.size();
    if (c == '\'' || c == '"') return index == 0;
    return !IsAscii(c) || IsControl(c) || kUrlSpecial.find(c) != std::string_view::npos;
}

// An unquoted CSS url ends at a blank, a quote or a parenthesis and reads a backslash as an
// escape; inside a <style> element "</style" would end the rules.
constexpr std::string_view kCssUrlSpecial = " \"'()<>";

bool NeedsPercentEncodingInCssUrl(char c)
{
    return !IsAscii(c) || IsControl(c) || kUrlSpecial.find(c) != std::string_view::npos ||
           kCssUrlSpecial.find(c) != std::string_view::npos;
}

// For each byte, whether it stands in a link as it is wherever it is in the name: a blank and
// a quote depend on their place.
constexpr auto kPlainInLink = [] {
    std::array<bool, 256> plain{};
    for (std::size_t byte = 0; byte < plain.size(); ++byte) {
        const char c = char(byte);
        plain[byte] = kPlainInText[byte] && !IsControl(c) && kUrlSpecial.find(c) == std::string_view::npos &&
                      c != ' ' && c != '\'';
    }
    return plain;
}();

bool IsPlainText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return kPlainInText[static_cast<unsigned char>(c)]; });
}

// Whether the name stands in a link and in the page as it is, as most names do: a page has
// thousands of links, so this is asked byte by byte from the tables.
bool IsPlainLink(std::string_view name)
{
    for (std::size_t index = 0; index < name.size(); ++index) {
        if (kPlainInLink[static_cast<unsigned char>(name[index])]) continue;
        const bool betweenOthers = index > 0 && index + 1 < name.size();
        if ((name[index] == ' ' && betweenOthers) || (name[index] == '\'' && index > 0)) continue;
        return false;
    }
    return true;
}

void AppendPercentEncoded(std::string& encoded, char c)
{
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    encoded += '%';
    encoded += kHexDigits[byte >> 4];
    encoded += kHexDigits[byte & 0x0F];
}

void AppendCharacter(std::string& escaped, char32_t codePoint)
{
    if (codePoint < 0x80) escaped += char(codePoint);
    else escaped += "&#" + std::to_string(std::uint32_t(codePoint)) + ";";
}

std::string PercentEncode(std::string_view name)
{
    std::string encoded;
    encoded.reserve(name.size());
    for (std::size_t index = 0; index < name.size(); ++index) {
        if (NeedsPercentEncoding(name, index)) AppendPercentEncoded(encoded, name[index]);
        else encoded += name[index];
    }
    return encoded;
}

}  // namespace

std::string Text(std::string_view text)
{
    if (IsPlainText(text)) return std::string(text);
    std::string escaped;
    escaped.reserve(text.size() + 16);
    while (!text.empty()) {
        const auto character = Utf8::First(text);
        text.remove_prefix(character.length);
        switch (character.codePoint) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        default: AppendCharacter(escaped, character.codePoint);
        }
    }
    return escaped;
}

std::string AsciiMarkup(std::string_view markup)
{
    if (std::all_of(markup.begin(), markup.end(), IsAscii)) return std::string(markup);
    std::string escaped;
    escaped.reserve(markup.size() + 16);
    while (!markup.empty()) {
        const auto character = Utf8::First(markup);
        markup.remove_prefix(character.length);
        AppendCharacter(escaped, character.codePoint);
    }
    return escaped;
}

std::string Link(std::string_view name)
{
    if (IsPlainLink(name)) return std::string(name);
    return Text(PercentEncode(name));
}

std::string CssUrl(std::string_view folder, std::string_view name)
{
    const std::string url = std::string(folder) + "/" + PercentEncode(name);
    if (url.find_first_of(" \"'()") == std::string::npos) return "url(" + url + ")";
    std::string quoted = "url(\"";
    for (char c : url) {
        if (c == '"') quoted += "\\\"";
        else quoted += c;
    }
    return quoted + "\")";
}

std::string CssUrlOfPath(std::string_view path)
{
    std::string url = "url(";
    for (std::size_t index = 0; index < path.size(); ++index) {
        const char c = path[index];
        if (c == '/' && index > 0 && path[index - 1] == '/') continue;
        if (NeedsPercentEncodingInCssUrl(c)) AppendPercentEncoded(url, c);
        else url += c;
    }
    return url + ")";
}

}  // namespace pictavelo::HtmlEncoding
