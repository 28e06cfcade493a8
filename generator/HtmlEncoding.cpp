#include "generator/HtmlEncoding.h"

namespace pictavelo::HtmlEncoding {

namespace {

std::string PercentEncode(std::string_view name)
{
    std::string encoded;
    encoded.reserve(name.size());
    for (char c : name) {
        switch (c) {
        case '%': encoded += "%25"; break;
        case '#': encoded += "%23"; break;
        case '?': encoded += "%3F"; break;
        case '\\': encoded += "%5C"; break;
        default: encoded += c;
        }
    }
    return encoded;
}

}  // namespace

std::string Text(std::string_view text)
{
    if (text.find_first_of("<>&\"") == std::string_view::npos) return std::string(text);
    std::string escaped;
    escaped.reserve(text.size() + 16);
    for (char c : text) {
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Link(std::string_view name)
{
    if (name.find_first_of("<>&\"%#?\\") == std::string_view::npos) return std::string(name);
    return Text(PercentEncode(name));
}

std::string CssUrl(std::string_view folder, std::string_view name)
{
    const std::string url = std::string(folder) + "/" + PercentEncode(name);
    if (url.find_first_of(" \t\r\n\"'()") == std::string::npos) return "url(" + url + ")";
    std::string quoted = "url(\"";
    for (char c : url) {
        if (c == '"') quoted += "\\\"";
        else if (c == '\n') quoted += "\\a ";
        else if (c == '\r') quoted += "\\d ";
        else quoted += c;
    }
    return quoted + "\")";
}

}  // namespace pictavelo::HtmlEncoding
