#pragma once

#include "imaging/Orientation.h"

namespace pictavelo {

// The sizes a thumbnail is made at: the upright thumbnail is `height` pixels high (never higher
// than the upright photo) and as wide as the photo's proportions give, at least 1. The decoder
// scales the photo down by 1/8, 1/4 or 1/2 while it decodes, the most that still leaves at least
// the thumbnail's pixels; the rest is averaged down.
class ThumbnailGeometry {
public:
    static constexpr int kScaleDenominators[] = {8, 4, 2, 1};

    ThumbnailGeometry(int photoWidth, int photoHeight, Orientation orientation, int height);

    // The thumbnail before it is turned upright, in the photo's stored orientation.
    int StoredWidth() const { return storedWidth_; }
    int StoredHeight() const { return storedHeight_; }
    // The decoder's scale is 1 / ScaleDenominator().
    int ScaleDenominator() const { return scaleDenominator_; }

    // The photo's side after the decoder scaled it by 1 / denominator (rounded up, as it does).
    static int Scaled(int side, int denominator) { return (side + denominator - 1) / denominator; }

private:
    int storedWidth_;
    int storedHeight_;
    int scaleDenominator_ = 1;
};

}  // namespace pictavelo
