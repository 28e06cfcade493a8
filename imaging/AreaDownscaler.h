#pragma once

#include <cstdint>
#include <vector>

#include "imaging/Orientation.h"
#include "imaging/RgbImage.h"

namespace pictavelo {

// Shrinks an RGB image by area averaging while its rows stream past: each target pixel is the
// mean of the source area it covers, parts of source pixels weighted by the part they cover.
// Only two rows of sums and the small result are held, never the source image. All sums are
// whole numbers, so the same rows always give the same bytes. The result is turned upright as it
// is filled, so that no upright copy of it is needed.
class AreaDownscaler {
public:
    // The target is at most as large as the source on either axis; both are as stored, and the
    // result is the target turned upright by the orientation.
    AreaDownscaler(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight,
                   Orientation orientation = Orientation());

    // Takes the next source row, sourceWidth RGB pixels.
    void AddRow(const std::uint8_t* row);
    // The target image, upright, complete once every source row was added.
    const RgbImage& Result() const { return target_; }

    // What a downscaler of these sizes holds, besides the rows it is given.
    static std::size_t MemoryNeeded(int sourceWidth, int targetWidth, int targetHeight);

private:
    void SumRow(const std::uint8_t* row);
    void Emit();

    const std::int64_t sourceWidth_;
    const std::int64_t sourceHeight_;
    const std::int64_t targetWidth_;
    const std::int64_t targetHeight_;
    const Orientation orientation_;
    // Every source column covers at most two target columns: the first, and its share of it.
    std::vector<std::int32_t> firstColumn_;
    std::vector<std::int32_t> firstShare_;
    std::vector<std::uint32_t> rowSums_;   // the source row's sums per target column and channel
    std::vector<std::uint64_t> sums_;      // the target row being filled
    std::vector<std::uint64_t> nextSums_;  // the one below, which the current source row reaches into
    std::int64_t sourceRow_ = 0;
    int targetRow_ = 0;
    RgbImage target_;
};

}  // namespace pictavelo
