#pragma once

#include <string_view>

#include "imaging/DescriptionFields.h"

// Reads the description fields of an EXIF block of a plain shape without the metadata library.
namespace pictavelo::QuickExif {

// Sets the EXIF fields (ImageDescription, UserComment, XPComment, XPTitle and the byte order)
// from the TIFF structure that an EXIF APP1 marker holds after its "Exif\0\0", the same bytes
// the metadata library gives. False, leaving the fields undecided, when the block has any
// shape the library might read otherwise: a broken or unusual structure, or one that leads
// it to further structures (maker notes, embedded metadata, image data).
bool Read(std::string_view tiff, DescriptionFields& fields);

}  // namespace pictavelo::QuickExif
