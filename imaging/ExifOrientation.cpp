#include "imaging/ExifOrientation.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <exception>
#include <iterator>

#include "imaging/Exiv2Library.h"

namespace pictavelo::ExifOrientation {

namespace {

// What the APP1 marker holds before the TIFF structure.
constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};

}  // namespace

Orientation FromExif(const std::vector<std::uint8_t>& exif)
{
    if (exif.size() <= sizeof kExifHeader || !std::equal(std::begin(kExifHeader), std::end(kExifHeader), exif.begin()))
        return Orientation();
    try {
        Exiv2Library::Prepare();
        Exiv2::ExifData data;
        Exiv2::ExifParser::decode(data, exif.data() + sizeof kExifHeader, long(exif.size() - sizeof kExifHeader));
        // The main image's directory: IFD 1 describes the embedded preview, not the photo.
        const auto entry = data.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (entry == data.end() || entry->typeId() != Exiv2::unsignedShort || entry->count() < 1) return Orientation();
        return Orientation(int(entry->toLong(0)));
    } catch (const std::exception&) {
        return Orientation();
    }
}

}  // namespace pictavelo::ExifOrientation
