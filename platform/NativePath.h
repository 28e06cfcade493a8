#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The core's UTF-8 paths as std::filesystem paths and back. On Windows the narrow
// conversions of std::filesystem go through the code page, which can't hold every name;
// these go through UTF-16 there and leave the bytes as they are elsewhere.
namespace pictavelo::NativePath {

std::filesystem::path FromUtf8(std::string_view path);
std::string ToUtf8(const std::filesystem::path& path);

}  // namespace pictavelo::NativePath
