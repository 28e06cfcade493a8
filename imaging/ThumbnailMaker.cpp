/*
 * Sizes a thumbnail from the photo's header, has ScaledCopy make the upright JPEG in memory and
 * writes it to thumbnailPath.
 */
#include "imaging/ThumbnailMaker.h"

#include "imaging/ExifOrientation.h"
#include "imaging/JpegDecoder.h"
#include "imaging/ScaledCopy.h"
#include "imaging/ThumbnailGeometry.h"
#include "platform/FileSystem.h"

namespace pictavelo {

void ThumbnailMaker::Make(const std::string& photoPath, const std::string& thumbnailPath) const
{
    std::string thumbnail;
    {
        JpegDecoder decoder(photoPath);
        decoder.ReadHeader();
        const auto orientation = ExifOrientation::FromExif(decoder.Exif());
        const ThumbnailGeometry geometry(decoder.Width(), decoder.Height(), orientation, height_);
        decoder.Scale(1, geometry.ScaleDenominator());
        thumbnail = ScaledCopy::Make(decoder, {geometry.StoredWidth(), geometry.StoredHeight()}, orientation, budget_);
    }
    // Written after the decoder's scope has ended, so a photo that fails to decode throws first
    // and leaves thumbnailPath as it was.
    FileSystem::WriteFile(thumbnailPath, thumbnail);
}

}  // namespace pictavelo
