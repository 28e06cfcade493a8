#pragma once

#include <cstdint>
#include <string>

#include "imaging/MemoryBudget.h"
#include "imaging/ScaledCopy.h"

namespace pictavelo {

// Makes a small upright JPEG thumbnail of a JPEG photo. Several threads may call Make at once;
// together they use no more memory than the budget allows, whatever the photos' sizes. A
// photo that needs more than the whole budget (a large progressive one, gathered whole as
// coefficients: up to 8 bytes a pixel; on Windows any large one, which the Windows Imaging
// Component holds whole, decoded) is decoded alone, and only up to kMostPixelsAlone.
class ThumbnailMaker {
public:
    static constexpr std::int64_t kMostPixelsAlone = ScaledCopy::kMostPixelsAlone;

    ThumbnailMaker(int height, MemoryBudget& budget) : height_(height), budget_(budget) {}

    // Writes the thumbnail of the photo to thumbnailPath (replacing a link there, never writing
    // through it). Throws PhotoNotDecodable when the photo can't be decoded, and FileError,
    // naming the file, when the thumbnail can't be written. The photo is only read.
    void Make(const std::string& photoPath, const std::string& thumbnailPath) const;

private:
    int height_;
    MemoryBudget& budget_;
};

}  // namespace pictavelo
