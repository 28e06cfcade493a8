#pragma once

#include <cstdint>
#include <string>

#include "imaging/MemoryBudget.h"
#include "imaging/Orientation.h"

namespace pictavelo {
class JpegDecoder;
}

// A smaller upright JPEG file made of a photo, the way the thumbnails and the copies for the
// web are both made: decoded at the decoder's scale, row by row, averaged down to the exact
// size, turned upright and encoded. Several threads may make copies at once under one budget.
namespace pictavelo::ScaledCopy {

// A photo that needs more than the whole budget (a large progressive one, gathered whole as
// coefficients: up to 8 bytes a pixel) is decoded alone, and only up to 100 megapixels, more
// than any camera gives.
inline constexpr std::int64_t kMostPixelsAlone = 100'000'000;

struct Size {
    int width;
    int height;
};

// The file's bytes. decoder has read the photo's header and been given its scale; stored is
// the copy's size before it is turned upright, at most the decoder's scaled size. icc, when not
// empty, is the colour profile the copy carries. Throws PhotoNotDecodable when the photo can't
// be decoded or is too large.
std::string Make(JpegDecoder& decoder, Size stored, Orientation orientation, MemoryBudget& budget,
                 const std::string& icc = {});

}  // namespace pictavelo::ScaledCopy
