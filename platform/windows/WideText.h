#pragma once

#include <string>
#include <string_view>

// The one place where the core's UTF-8 meets the UTF-16 of the system's wide (W) functions.
// A sequence that is not well-formed becomes U+FFFD.
namespace pictavelo::WideText {

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

}  // namespace pictavelo::WideText
