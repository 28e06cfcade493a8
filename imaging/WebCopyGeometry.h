#pragma once

#include <cstdint>

namespace pictavelo {

// The sizes a copy of a photo for the web is made at: its longest side at most `longestSide`
// pixels, never larger than the photo's, the other side as the photo's proportions give (at
// least 1). Turning the photo upright changes neither. The decoder scales the photo by n / 8
// while it decodes, the least n that still leaves at least the copy's pixels; the rest is
// averaged down.
class WebCopyGeometry {
public:
    static constexpr int kEighths = 8;

    WebCopyGeometry(int photoWidth, int photoHeight, int longestSide);

    // The copy in the photo's stored orientation.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The decoder's scale is ScaleNumerator() / kEighths.
    int ScaleNumerator() const { return scaleNumerator_; }

    // The photo's side after the decoder scaled it by numerator / 8 (rounded up, as it does).
    static int Scaled(int side, int numerator)
    {
        return int((std::int64_t(side) * numerator + kEighths - 1) / kEighths);
    }

private:
    int width_;
    int height_;
    int scaleNumerator_ = kEighths;
};

}  // namespace pictavelo
