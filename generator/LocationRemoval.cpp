#include "generator/LocationRemoval.h"

#include "imaging/PhotoLocation.h"

namespace pictavelo {

namespace {

// A photo's metadata comes before its image data, and is rarely more than a few hundred
// kilobytes; a photo whose image data starts later is named rather than searched further.
constexpr std::size_t kMetadataBytes = std::size_t{1} << 20;

}  // namespace

FileSystem::HeadRewrite LocationRemoval::For(const std::string& photo)
{
    return {kMetadataBytes, [this, photo](std::vector<std::uint8_t>& head) {
                if (PhotoLocation::Blank(head) != PhotoLocation::Blanking::NotUnderstood) return;
                const std::lock_guard lock(mutex_);
                kept_.push_back(photo);
            }};
}

std::vector<std::string> LocationRemoval::Kept() const
{
    const std::lock_guard lock(mutex_);
    return kept_;
}

}  // namespace pictavelo
