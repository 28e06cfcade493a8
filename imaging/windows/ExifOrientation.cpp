#include "imaging/ExifOrientation.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "imaging/TiffBlock.h"

namespace pictavelo::ExifOrientation {

namespace {

// What the APP1 marker holds before the TIFF structure.
constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr int kOrientationTag = 0x0112;
constexpr int kShortType = 3;
constexpr std::size_t kEntryBytes = 12;

}  // namespace

// The Windows build has no metadata library: the main image's directory (IFD 0) is read here.
Orientation FromExif(const std::vector<std::uint8_t>& exif)
{
    if (exif.size() <= sizeof kExifHeader || !std::equal(std::begin(kExifHeader), std::end(kExifHeader), exif.begin()))
        return Orientation();
    try {
        const auto tiff = TiffBlock::Of(
            {reinterpret_cast<const char*>(exif.data()) + sizeof kExifHeader, exif.size() - sizeof kExifHeader});
        if (!tiff) return Orientation();
        const auto directory = tiff->FirstDirectory();
        const auto entries = tiff->Short(directory);
        for (unsigned entry = 0; entry < entries; ++entry) {
            const auto at = directory + 2 + entry * kEntryBytes;
            if (!tiff->Holds(at, kEntryBytes)) break;
            if (tiff->Short(at) != kOrientationTag) continue;
            if (tiff->Short(at + 2) != kShortType || tiff->Long(at + 4) < 1) break;
            return Orientation(int(tiff->Short(at + 8)));
        }
    } catch (const TiffBlock::OutOfRange&) {
        // A directory that starts beyond the block: no orientation.
    }
    return Orientation();
}

}  // namespace pictavelo::ExifOrientation
