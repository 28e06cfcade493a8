/*
 * Fits the longer side first, derives the shorter from it, then searches upwards for the smallest
 * sufficient decoder scale.
 */
#include "imaging/WebCopyGeometry.h"

#include <algorithm>
#include <cstdint>

namespace pictavelo {

WebCopyGeometry::WebCopyGeometry(int photoWidth, int photoHeight, int longestSide)
{
    const auto longest = std::int64_t(std::max(photoWidth, photoHeight));
    const auto shortest = std::int64_t(std::min(photoWidth, photoHeight));
    const auto copyLongest = std::min<std::int64_t>(longestSide, longest);
    // Rounded to the nearest pixel.
    const auto copyShortest = std::max<std::int64_t>(1, (2 * copyLongest * shortest + longest) / (2 * longest));
    width_ = int(photoWidth >= photoHeight ? copyLongest : copyShortest);
    height_ = int(photoWidth >= photoHeight ? copyShortest : copyLongest);
    // A 4000 by 3000 photo with longestSide 1600 gives a copy of 1600 by 1200; 3/8 would leave
    // only 1500 columns, so 4/8 is chosen.
    for (int numerator = 1; numerator <= kEighths; ++numerator) {
        if (Scaled(photoWidth, numerator) >= width_ && Scaled(photoHeight, numerator) >= height_) {
            scaleNumerator_ = numerator;
            break;
        }
    }
}

}  // namespace pictavelo
