#pragma once

#include <cstdint>
#include <string_view>

namespace pictavelo {

// The hash of a page's content that the album record keeps (XXH64, seed 0): the same on every
// platform and in every run, so that a page whose content is unchanged is known as such.
std::uint64_t ContentHash(std::string_view content);

}  // namespace pictavelo
