/*
 * Walks the markers once and hands each block, its identifier cut off, to the reader for its kind.
 * The readers fill one shared DescriptionFields, so a refusal by any of them drops the whole
 * result, including what earlier blocks had set.
 */
#include "imaging/QuickMetadata.h"

#include <cstdint>

#include "imaging/JpegHead.h"
#include "imaging/QuickExif.h"
#include "imaging/QuickIptc.h"
#include "imaging/QuickXmp.h"

namespace pictavelo::QuickMetadata {

namespace {

constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::uint8_t kApp13 = 0xED;
constexpr std::uint8_t kComment = 0xFE;

// The explicit length keeps the trailing NULs; built from the bare literal, the view would end at
// "Exif", 4 bytes instead of 6.
constexpr std::string_view kExifId("Exif\0\0", 6);
constexpr std::string_view kExtendedXmpId = "http://ns.adobe.com/xmp/extension/";
constexpr std::string_view kPhotoshopId("Photoshop 3.0\0", 14);

}  // namespace

std::optional<DescriptionFields> Read(std::string_view markers)
{
    DescriptionFields fields;
    int exifBlocks = 0, xmpPackets = 0, app13Markers = 0, comments = 0;
    for (const auto& [kind, data] : JpegHead::KeptMarkers(markers)) {
        // An APP1 with none of these identifiers, but at least as long as the XMP one, is passed
        // over.
        if (kind == kApp1) {
            if (data.starts_with(kExifId)) {
                // Counted before reading, so a second block is refused unparsed and can't
                // overwrite the first one's fields.
                if (++exifBlocks > 1 || !QuickExif::Read(data.substr(kExifId.size()), fields)) return std::nullopt;
            } else if (data.starts_with(JpegHead::kXmpId)) {
                if (++xmpPackets > 1 || !QuickXmp::Read(data.substr(JpegHead::kXmpId.size()), fields))
                    return std::nullopt;
            } else if (data.size() < JpegHead::kXmpId.size() || data.starts_with(kExtendedXmpId)) {
                // The library tells the kinds apart by bytes that may lie beyond a short marker.
                return std::nullopt;
            }
        } else if (kind == kApp13) {
            if (++app13Markers > 1 || !data.starts_with(kPhotoshopId) ||
                !QuickIptc::Read(data.substr(kPhotoshopId.size()), fields))
                return std::nullopt;
        } else if (kind == kComment) {
            if (++comments > 1) return std::nullopt;
            fields.jpegComment = std::string(data);
        }
    }
    // Reached without any such marker too: untouched fields are a decided answer, unlike nullopt.
    return fields;
}

}  // namespace pictavelo::QuickMetadata
