#include "imaging/ScaledCopy.h"

#include <vector>

#include "imaging/AreaDownscaler.h"
#include "imaging/JpegDecoder.h"
#include "imaging/JpegEncoder.h"
#include "imaging/PhotoNotDecodable.h"

namespace pictavelo::ScaledCopy {

namespace {

// The encoder's tables and state, like the decoder's.
constexpr std::size_t kEncoderBytes = std::size_t(1) << 20;
// Besides the downscaler's upright result: the encoder's coefficients of it (its tables are
// optimised over the whole image) and the encoded file, each at most as large.
constexpr std::size_t kCopies = 2;

}  // namespace

std::string Make(JpegDecoder& decoder, Size stored, Orientation orientation, MemoryBudget& budget,
                 const std::string& icc)
{
    const auto copyBytes = RgbImage::ByteSize(stored.width, stored.height);
    const auto decoderBytes = decoder.MemoryNeeded();
    const auto bytes = decoderBytes + kEncoderBytes + copyBytes * kCopies +
                       AreaDownscaler::MemoryNeeded(decoder.ScaledWidth(), stored.width, stored.height);
    const auto pixels = std::int64_t(decoder.Width()) * decoder.Height();
    if (bytes > budget.Total() && pixels > kMostPixelsAlone) throw PhotoNotDecodable::TooLarge();
    const auto reservation = budget.Reserve(bytes);

    decoder.Start(decoderBytes);
    AreaDownscaler downscaler(decoder.ScaledWidth(), decoder.ScaledHeight(), stored.width, stored.height, orientation);
    std::vector<std::uint8_t> row(RgbImage::ByteSize(decoder.ScaledWidth(), 1));
    for (int y = 0; y < decoder.ScaledHeight(); ++y) {
        decoder.ReadRgbRow(row.data());
        downscaler.AddRow(row.data());
    }
    return JpegEncoder().Encode(downscaler.Result(), icc);
}

}  // namespace pictavelo::ScaledCopy
