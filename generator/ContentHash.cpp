#include "generator/ContentHash.h"

#include "platform/FileSystem.h"

// xxHash compiled in from its header alone: no library to link, the same on Linux and Windows.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace pictavelo {

std::uint64_t ContentHash(std::string_view content) { return XXH64(content.data(), content.size(), 0); }

std::uint64_t ContentHashOfFile(const std::string& path)
{
    XXH64_state_t state;
    XXH64_reset(&state, 0);
    FileSystem::ReadInPieces(path,
                             [&state](std::string_view piece) { XXH64_update(&state, piece.data(), piece.size()); });
    return XXH64_digest(&state);
}

}  // namespace pictavelo
