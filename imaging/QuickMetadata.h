#pragma once

#include <optional>
#include <string_view>

#include "imaging/DescriptionFields.h"

// Reads the description fields of the photos whose metadata has a plain shape, the most, in a
// small share of the instructions the metadata library takes, with the same result.
namespace pictavelo::QuickMetadata {

// The fields that the markers (JpegHead::MetadataMarkers) hold, as the library would read
// them; nothing, undecided, when any of them has a shape that the library might read
// otherwise: more than one EXIF block, XMP packet, APP13 marker or comment, extended XMP, or
// a block that QuickExif, QuickIptc or QuickXmp leaves undecided.
std::optional<DescriptionFields> Read(std::string_view markers);

}  // namespace pictavelo::QuickMetadata
