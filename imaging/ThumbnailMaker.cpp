#include "imaging/ThumbnailMaker.h"

#include <cstdint>
#include <vector>

#include "imaging/AreaDownscaler.h"
#include "imaging/ExifOrientation.h"
#include "imaging/JpegDecoder.h"
#include "imaging/JpegEncoder.h"
#include "imaging/PhotoNotDecodable.h"
#include "imaging/ThumbnailGeometry.h"
#include "platform/FileSystem.h"

namespace pictavelo {

namespace {

// The encoder's tables and state, like the decoder's.
constexpr std::size_t kEncoderBytes = std::size_t(1) << 20;
// Besides the downscaler's result: its upright copy, the encoder's coefficients of it (its
// tables are optimised over the whole image) and the encoded file, each at most as large.
constexpr std::size_t kThumbnailCopies = 3;

}  // namespace

void ThumbnailMaker::Make(const std::string& photoPath, const std::string& thumbnailPath) const
{
    std::string thumbnail;
    {
        JpegDecoder decoder(photoPath);
        decoder.ReadHeader();
        const auto orientation = ExifOrientation::FromExif(decoder.Exif());
        const ThumbnailGeometry geometry(decoder.Width(), decoder.Height(), orientation, height_);
        decoder.ScaleDown(geometry.ScaleDenominator());

        const auto thumbnailBytes = RgbImage::ByteSize(geometry.StoredWidth(), geometry.StoredHeight());
        const auto decoderBytes = decoder.MemoryNeeded();
        const auto bytes =
            decoderBytes + kEncoderBytes + thumbnailBytes * kThumbnailCopies +
            AreaDownscaler::MemoryNeeded(decoder.ScaledWidth(), geometry.StoredWidth(), geometry.StoredHeight());
        const auto pixels = std::int64_t(decoder.Width()) * decoder.Height();
        if (bytes > budget_.Total() && pixels > kMostPixelsAlone) throw PhotoNotDecodable::TooLarge();
        const auto reservation = budget_.Reserve(bytes);

        decoder.Start(decoderBytes);
        AreaDownscaler downscaler(decoder.ScaledWidth(), decoder.ScaledHeight(), geometry.StoredWidth(),
                                  geometry.StoredHeight());
        std::vector<std::uint8_t> row(RgbImage::ByteSize(decoder.ScaledWidth(), 1));
        for (int y = 0; y < decoder.ScaledHeight(); ++y) {
            decoder.ReadRgbRow(row.data());
            downscaler.AddRow(row.data());
        }
        thumbnail = JpegEncoder().Encode(orientation.Upright(downscaler.Result()));
    }
    FileSystem::WriteFile(thumbnailPath, thumbnail);
}

}  // namespace pictavelo
