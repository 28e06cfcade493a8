#pragma once

#include <string>

#include "imaging/MemoryBudget.h"
#include "platform/FileSystem.h"

namespace pictavelo {

// Makes the copy of a JPEG photo that an album for the web shows: upright, its longest side at
// most longestSide pixels (never enlarged), quality 85, carrying no metadata but the photo's
// RGB colour profile, which a browser needs to show its colours right (no EXIF, no location,
// no maker notes). Several threads may call Make at once under the budget, as ThumbnailMaker.
class WebCopyMaker {
public:
    WebCopyMaker(int longestSide, MemoryBudget& budget) : longestSide_(longestSide), budget_(budget) {}

    // Writes the copy of the photo to copyPath (replacing a link there, never writing through
    // it) and gives its stamp as written. Throws PhotoNotDecodable when the photo can't be
    // decoded, and FileError, naming the file, when the copy can't be written. The photo is only
    // read.
    FileSystem::FileStamp Make(const std::string& photoPath, const std::string& copyPath) const;

private:
    int longestSide_;
    MemoryBudget& budget_;
};

}  // namespace pictavelo
