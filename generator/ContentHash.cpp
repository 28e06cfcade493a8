#include "generator/ContentHash.h"

// xxHash compiled in from its header alone: no library to link, the same on Linux and Windows.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace pictavelo {

std::uint64_t ContentHash(std::string_view content) { return XXH64(content.data(), content.size(), 0); }

}  // namespace pictavelo
