#include "imaging/AreaDownscaler.h"

#include <algorithm>

namespace pictavelo {

// Lengths are measured in units that make both grids whole: a source pixel is as long as the
// target's side in pixels, a target pixel as long as the source's.
AreaDownscaler::AreaDownscaler(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight,
                               Orientation orientation)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      targetWidth_(targetWidth),
      targetHeight_(targetHeight),
      orientation_(orientation),
      firstColumn_(std::size_t(sourceWidth)),
      firstShare_(std::size_t(sourceWidth)),
      rowSums_(RgbImage::ByteSize(targetWidth, 1)),
      sums_(rowSums_.size()),
      nextSums_(rowSums_.size()),
      target_(orientation.SwapsAxes() ? targetHeight : targetWidth,
              orientation.SwapsAxes() ? targetWidth : targetHeight)
{
    for (std::int64_t column = 0; column < sourceWidth_; ++column) {
        const std::int64_t start = column * targetWidth;
        const std::int64_t first = start / sourceWidth_;
        const std::int64_t firstEnd = (first + 1) * sourceWidth_;
        firstColumn_[std::size_t(column)] = std::int32_t(first);
        firstShare_[std::size_t(column)] = std::int32_t(std::min<std::int64_t>(targetWidth, firstEnd - start));
    }
}

std::size_t AreaDownscaler::MemoryNeeded(int sourceWidth, int targetWidth, int targetHeight)
{
    return std::size_t(sourceWidth) * 2 * sizeof(std::int32_t) +
           RgbImage::ByteSize(targetWidth, 1) * (sizeof(std::uint32_t) + 2 * sizeof(std::uint64_t)) +
           RgbImage::ByteSize(targetWidth, targetHeight);
}

void AreaDownscaler::SumRow(const std::uint8_t* row)
{
    std::fill(rowSums_.begin(), rowSums_.end(), 0);
    const auto targetWidth = std::uint32_t(targetWidth_);
    for (std::size_t column = 0; column < std::size_t(sourceWidth_); ++column) {
        const auto* pixel = row + column * RgbImage::kChannels;
        auto* sums = &rowSums_[std::size_t(firstColumn_[column]) * RgbImage::kChannels];
        const auto share = std::uint32_t(firstShare_[column]);
        const auto rest = targetWidth - share;
        for (int channel = 0; channel < RgbImage::kChannels; ++channel) {
            sums[channel] += share * pixel[channel];
            if (rest != 0) sums[channel + RgbImage::kChannels] += rest * pixel[channel];
        }
    }
}

void AreaDownscaler::AddRow(const std::uint8_t* row)
{
    if (targetRow_ == targetHeight_) return;
    SumRow(row);
    const std::int64_t start = sourceRow_ * targetHeight_;
    const std::int64_t end = start + targetHeight_;
    const std::int64_t targetEnd = (targetRow_ + 1) * sourceHeight_;
    const auto share = std::uint64_t(std::min(end, targetEnd) - start);
    const auto rest = std::uint64_t(targetHeight_) - share;
    for (std::size_t i = 0; i < rowSums_.size(); ++i) {
        sums_[i] += share * rowSums_[i];
        nextSums_[i] += rest * rowSums_[i];
    }
    ++sourceRow_;
    if (end >= targetEnd) Emit();
}

void AreaDownscaler::Emit()
{
    const auto area = std::uint64_t(sourceWidth_) * std::uint64_t(sourceHeight_);
    // Divided as doubles, many at once, where whole numbers take one long division each; the
    // quotient is the same. Sums stay below 2^53, so both are exact doubles, and the quotient,
    // below 256, lies at least 1 / area from the next whole number unless it is one: its rounding
    // never crosses one.
    const auto divisor = double(area);
    const auto half = area / 2;  // rounds the mean to the nearest whole number, a half up
    const auto width = int(targetWidth_);
    const auto height = int(targetHeight_);
    for (int x = 0; x < width; ++x) {
        const auto place = orientation_.UprightPlace(x, targetRow_, width, height);
        auto* out = target_.Pixel(place.x, place.y);
        const auto* sums = &sums_[std::size_t(x) * RgbImage::kChannels];
        for (int channel = 0; channel < RgbImage::kChannels; ++channel)
            out[channel] = std::uint8_t(double(sums[channel] + half) / divisor);
    }
    sums_.swap(nextSums_);
    std::fill(nextSums_.begin(), nextSums_.end(), 0);
    ++targetRow_;
}

}  // namespace pictavelo
