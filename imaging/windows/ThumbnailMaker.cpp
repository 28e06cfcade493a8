/*
 * Makes the thumbnail through WicScaledCopy, which asks back for the stored size once it knows the
 * photo's, and then writes it.
 */
#include "imaging/ThumbnailMaker.h"

#include "imaging/ThumbnailGeometry.h"
#include "imaging/windows/WicScaledCopy.h"
#include "platform/FileSystem.h"

namespace pictavelo {

void ThumbnailMaker::Make(const std::string& photoPath, const std::string& thumbnailPath) const
{
    const auto thumbnail = WicScaledCopy::Make(
        photoPath,
        [this](int width, int height, Orientation orientation) {
            // The geometry's decoder scale goes unused, as the photo is decoded at full size here.
            const ThumbnailGeometry geometry(width, height, orientation, height_);
            return ScaledCopy::Size{geometry.StoredWidth(), geometry.StoredHeight()};
        },
        budget_);
    FileSystem::WriteFile(thumbnailPath, thumbnail);
}

}  // namespace pictavelo
