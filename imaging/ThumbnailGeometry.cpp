/*
 * Works out the thumbnail's size in upright terms, turns it back to the stored axes, then picks a
 * decoding scale that still covers it.
 */
#include "imaging/ThumbnailGeometry.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace pictavelo {

ThumbnailGeometry::ThumbnailGeometry(int photoWidth, int photoHeight, Orientation orientation, int height)
{
    auto uprightWidth = std::int64_t(photoWidth);
    auto uprightHeight = std::int64_t(photoHeight);
    if (orientation.SwapsAxes()) std::swap(uprightWidth, uprightHeight);
    // A photo lower than the requested height keeps its own, so nothing is enlarged.
    const auto thumbnailHeight = std::min<std::int64_t>(height, uprightHeight);
    // Rounded to the nearest pixel.
    const auto thumbnailWidth =
        std::max<std::int64_t>(1, (2 * thumbnailHeight * uprightWidth + uprightHeight) / (2 * uprightHeight));
    // A 4000x3000 photo with swapped axes at height 200: upright 3000x4000, width 1204000 / 8000 =
    // 150, stored as 200x150.
    storedWidth_ = int(orientation.SwapsAxes() ? thumbnailHeight : thumbnailWidth);
    storedHeight_ = int(orientation.SwapsAxes() ? thumbnailWidth : thumbnailHeight);
    // The first denominator that fits wins, so the order of the list matters.
    for (const int denominator : kScaleDenominators) {
        if (Scaled(photoWidth, denominator) >= storedWidth_ && Scaled(photoHeight, denominator) >= storedHeight_) {
            scaleDenominator_ = denominator;
            break;
        }
    }
}

}  // namespace pictavelo
