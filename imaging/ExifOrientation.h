#pragma once

#include <cstdint>
#include <vector>

#include "imaging/Orientation.h"

// The orientation a camera wrote into a photo's EXIF block (an APP1 marker's data, from its
// "Exif" header on). A missing block, tag or odd value gives orientation 1, as a browser shows
// the photo then.
namespace pictavelo::ExifOrientation {

Orientation FromExif(const std::vector<std::uint8_t>& exif);

}  // namespace pictavelo::ExifOrientation
