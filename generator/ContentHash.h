#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pictavelo {

// The hash of a file's content that the records keep (XXH64, seed 0): the same on every
// platform and in every run, so that content that is unchanged is known as such.
std::uint64_t ContentHash(std::string_view content);

// The hash of the content of the regular file at path, read through. Throws FileError naming the
// file when it can't be read.
std::uint64_t ContentHashOfFile(const std::string& path);

}  // namespace pictavelo
