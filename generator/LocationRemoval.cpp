#include "generator/LocationRemoval.h"

#include "imaging/PhotoLocation.h"

namespace pictavelo::LocationRemoval {

namespace {

// A photo's metadata comes before its image data, and is rarely more than a few hundred
// kilobytes; a photo whose image data starts later is named rather than searched further.
constexpr std::size_t kMetadataBytes = std::size_t{1} << 20;

}  // namespace

FileSystem::HeadRewrite For(bool& kept)
{
    kept = false;
    return {kMetadataBytes, [&kept](std::vector<std::uint8_t>& head) {
                kept = PhotoLocation::Blank(head) == PhotoLocation::Blanking::NotUnderstood;
            }};
}

}  // namespace pictavelo::LocationRemoval
