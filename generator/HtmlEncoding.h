#pragma once

#include <string>
#include <string_view>

// Names and titles come from the user and the file system; these put them into pages and
// the style sheet without breaking the markup. Everything they give is ASCII, so a page
// reads the same whatever character set a browser or an editor assumes: a non-ASCII
// character becomes a numeric character reference in text and percent-encoded UTF-8 in a
// link. ASCII text without special characters passes unchanged.
namespace pictavelo::HtmlEncoding {

// Element text and attribute values: < > & and " become entities, a non-ASCII character
// "&#N;" (N decimal), and each sequence that is not valid UTF-8 "&#65533;" (U+FFFD).
std::string Text(std::string_view text);

// A name inside a link target (href, src, refresh URL): % # ? and the backslash, which
// the browser reads as a folder separator, the colon, which would turn a bare name into a
// URL with a scheme ("javascript:", "http:"), control characters, a blank at either end, a
// quote at the start and every byte above 127 are percent-encoded, then Text applies. Bytes
// that are not valid UTF-8 are encoded one by one as well, so the link still names the
// file's own bytes.
std::string Link(std::string_view name);

// A relative url for a style sheet: forward slashes, percent-encoded like Link, quoted
// when the name would end an unquoted url.
std::string CssUrl(std::string_view folder, std::string_view name);

// A file's full path as a CSS url that may also stand inside a page's <style> element.
// Unquoted; what would end or bend the url (blanks, quotes, parentheses, the backslash,
// % # ? : < >), control characters and every byte above 127 are percent-encoded, and runs
// of slashes become one, so a leading "//" is not read as a host. A path without such
// characters is written as it is: "/themes/sky.gif" gives "url(/themes/sky.gif)".
std::string CssUrlOfPath(std::string_view path);

}  // namespace pictavelo::HtmlEncoding
