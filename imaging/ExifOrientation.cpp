#include "imaging/ExifOrientation.h"

#include <memory>

#include <libexif/exif-data.h>

namespace pictavelo::ExifOrientation {

namespace {

struct ExifDataRelease {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

}  // namespace

Orientation FromExif(const std::vector<std::uint8_t>& exif)
{
    if (exif.empty()) return Orientation();
    const std::unique_ptr<ExifData, ExifDataRelease> data(exif_data_new_from_data(exif.data(), unsigned(exif.size())));
    if (!data) return Orientation();
    // The main image's directory: IFD 1 describes the embedded preview, not the photo.
    const ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2)
        return Orientation();
    return Orientation(exif_get_short(entry->data, exif_data_get_byte_order(data.get())));
}

}  // namespace pictavelo::ExifOrientation
