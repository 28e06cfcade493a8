#pragma once

#include "imaging/Orientation.h"

struct jpeg_marker_struct;

// The orientation a camera wrote into a photo's EXIF block (the first APP1 marker that holds
// EXIF). A missing block, tag or odd value gives orientation 1, as a browser shows the photo.
namespace pictavelo::ExifOrientation {

Orientation FromMarkers(const jpeg_marker_struct* markers);

}  // namespace pictavelo::ExifOrientation
