#pragma once

#include <string>
#include <string_view>

// Names and titles come from the user and the file system; these put them into pages
// without breaking the markup. Text without special characters passes unchanged.
namespace pictavelo::HtmlEncoding {

// Element text and attribute values: < > & and " become entities.
std::string Text(std::string_view text);

// A name inside a link target (href, src, refresh URL): % # ? and the backslash, which
// the browser reads as a folder separator, are percent-encoded, then Text applies.
std::string Link(std::string_view name);

// A relative url for a style sheet: forward slashes, quoted when the name would end
// an unquoted url.
std::string CssUrl(std::string_view folder, std::string_view name);

}  // namespace pictavelo::HtmlEncoding
