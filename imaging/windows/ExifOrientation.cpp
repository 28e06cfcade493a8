#include "imaging/ExifOrientation.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace pictavelo::ExifOrientation {

namespace {

// What the APP1 marker holds before the TIFF structure.
constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr int kOrientationTag = 0x0112;
constexpr int kShortType = 3;
constexpr std::size_t kEntryBytes = 12;

// The TIFF structure's numbers, in the byte order its header names.
class TiffReader {
public:
    TiffReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool ReadOrder()
    {
        if (size_ < 8 || data_[0] != data_[1] || (data_[0] != 'I' && data_[0] != 'M')) return false;
        intel_ = data_[0] == 'I';
        return Read16(2) == 42;
    }
    bool Holds(std::size_t offset, std::size_t bytes) const { return offset <= size_ && bytes <= size_ - offset; }
    unsigned Read16(std::size_t offset) const
    {
        const unsigned first = data_[offset], second = data_[offset + 1];
        return intel_ ? second << 8 | first : first << 8 | second;
    }
    std::size_t Read32(std::size_t offset) const
    {
        const std::size_t first = Read16(offset), second = Read16(offset + 2);
        return intel_ ? second << 16 | first : first << 16 | second;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    bool intel_ = false;
};

}  // namespace

// The Windows build has no metadata library: the main image's directory (IFD 0) is read here.
Orientation FromExif(const std::vector<std::uint8_t>& exif)
{
    if (exif.size() <= sizeof kExifHeader || !std::equal(std::begin(kExifHeader), std::end(kExifHeader), exif.begin()))
        return Orientation();
    TiffReader tiff(exif.data() + sizeof kExifHeader, exif.size() - sizeof kExifHeader);
    if (!tiff.ReadOrder()) return Orientation();
    const auto directory = tiff.Read32(4);
    if (!tiff.Holds(directory, 2)) return Orientation();
    const auto entries = tiff.Read16(directory);
    for (unsigned entry = 0; entry < entries; ++entry) {
        const auto at = directory + 2 + entry * kEntryBytes;
        if (!tiff.Holds(at, kEntryBytes)) break;
        if (tiff.Read16(at) != kOrientationTag) continue;
        if (tiff.Read16(at + 2) != kShortType || tiff.Read32(at + 4) < 1) break;
        return Orientation(int(tiff.Read16(at + 8)));
    }
    return Orientation();
}

}  // namespace pictavelo::ExifOrientation
