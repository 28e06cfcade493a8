#include "platform/NativePath.h"

namespace pictavelo::NativePath {

// A POSIX path is bytes, valid UTF-8 or not: they pass unchanged.
std::filesystem::path FromUtf8(std::string_view path) { return std::filesystem::path(path); }

std::string ToUtf8(const std::filesystem::path& path) { return path.string(); }

}  // namespace pictavelo::NativePath
