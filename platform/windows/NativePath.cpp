/*
 * Converts paths between UTF-8 text and the UTF-16 that std::filesystem::path holds on Windows,
 * both ways through WideText.
 */
#include "platform/NativePath.h"

#include "platform/windows/WideText.h"

namespace pictavelo::NativePath {

std::filesystem::path FromUtf8(std::string_view path) { return std::filesystem::path(WideText::FromUtf8(path)); }

std::string ToUtf8(const std::filesystem::path& path) { return WideText::ToUtf8(path.native()); }

}  // namespace pictavelo::NativePath
