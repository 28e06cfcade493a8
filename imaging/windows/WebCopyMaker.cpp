#include "imaging/WebCopyMaker.h"

#include "imaging/WebCopyGeometry.h"
#include "imaging/windows/WicScaledCopy.h"

namespace pictavelo {

// The Windows Imaging Component writes no colour profile: the copy carries none.
FileSystem::FileStamp WebCopyMaker::Make(const std::string& photoPath, const std::string& copyPath) const
{
    const auto copy = WicScaledCopy::Make(
        photoPath,
        [this](int width, int height, Orientation) {
            const WebCopyGeometry geometry(width, height, longestSide_);
            return ScaledCopy::Size{geometry.Width(), geometry.Height()};
        },
        budget_);
    return FileSystem::WriteFile(copyPath, copy);
}

}  // namespace pictavelo
