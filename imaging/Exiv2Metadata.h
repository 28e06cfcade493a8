#pragma once

#include <string>

#include "imaging/DescriptionFields.h"

// A photo's description fields as the metadata library reads them: metadata of any shape.
namespace pictavelo::Exiv2Metadata {

// markers: a JPEG stream of the photo's metadata markers (JpegHead::MetadataMarkers). Throws
// the library's exceptions when the metadata can't be read.
DescriptionFields Read(const std::string& markers);

}  // namespace pictavelo::Exiv2Metadata
