#include "imaging/ExifOrientation.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>
#include <libexif/exif-data.h>

namespace pictavelo::ExifOrientation {

namespace {

constexpr int kApp1 = JPEG_APP0 + 1;
constexpr unsigned char kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};

bool HoldsExif(const jpeg_marker_struct& marker)
{
    return marker.marker == kApp1 && marker.data_length >= sizeof kExifHeader &&
           std::memcmp(marker.data, kExifHeader, sizeof kExifHeader) == 0;
}

struct ExifDataRelease {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

}  // namespace

Orientation FromMarkers(const jpeg_marker_struct* markers)
{
    for (const auto* marker = markers; marker != nullptr; marker = marker->next) {
        if (!HoldsExif(*marker)) continue;
        const std::unique_ptr<ExifData, ExifDataRelease> exif(exif_data_new_from_data(marker->data, marker->data_length));
        if (!exif) return Orientation();
        // The main image's directory: IFD 1 describes the embedded preview, not the photo.
        const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
        if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2)
            return Orientation();
        return Orientation(exif_get_short(entry->data, exif_data_get_byte_order(exif.get())));
    }
    return Orientation();
}

}  // namespace pictavelo::ExifOrientation
