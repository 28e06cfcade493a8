/*
 * Makes the web copy in memory through ScaledCopy, at the size and decoder scale its geometry
 * gives, then writes it and returns the stamp.
 */
#include "imaging/WebCopyMaker.h"

#include "imaging/ExifOrientation.h"
#include "imaging/JpegDecoder.h"
#include "imaging/ScaledCopy.h"
#include "imaging/WebCopyGeometry.h"

namespace pictavelo {

FileSystem::FileStamp WebCopyMaker::Make(const std::string& photoPath, const std::string& copyPath) const
{
    std::string copy;
    {
        JpegDecoder decoder(photoPath);
        // A colour profile sits in markers ahead of the image data, so keeping it is asked for
        // before ReadHeader passes them.
        decoder.KeepIcc();
        decoder.ReadHeader();
        const auto orientation = ExifOrientation::FromExif(decoder.Exif());
        const WebCopyGeometry geometry(decoder.Width(), decoder.Height(), longestSide_);
        decoder.Scale(geometry.ScaleNumerator(), WebCopyGeometry::kEighths);
        copy = ScaledCopy::Make(decoder, {geometry.Width(), geometry.Height()}, orientation, budget_, decoder.RgbIcc());
    }
    return FileSystem::WriteFile(copyPath, copy);
}

}  // namespace pictavelo
