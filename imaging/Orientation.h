#pragma once

namespace pictavelo {

// How a photo's pixels must be turned or mirrored to stand upright: the EXIF orientation,
// 1 (as stored) to 8.
class Orientation {
public:
    // Anything but 1 to 8 counts as 1: a photo shown as stored is what a browser does then too.
    explicit Orientation(int exifValue = 1) : value_(exifValue >= 1 && exifValue <= 8 ? exifValue : 1) {}

    int ExifValue() const { return value_; }
    // Orientations 5 to 8 turn the photo by a quarter: the upright width is the stored height.
    bool SwapsAxes() const { return value_ >= 5; }

    struct Place {
        int x;
        int y;
    };
    // Where the pixel at (x, y) of a photo stored storedWidth x storedHeight lies once it is upright.
    Place UprightPlace(int x, int y, int storedWidth, int storedHeight) const;

private:
    int value_;
};

}  // namespace pictavelo
