#pragma once

#include <string_view>

#include "imaging/DescriptionFields.h"

// Reads the description fields of an IPTC block of a plain shape without the metadata library.
namespace pictavelo::QuickIptc {

// Sets the IPTC fields (Caption-Abstract and Object Name) from the Photoshop image resource
// blocks that an APP13 marker holds after its "Photoshop 3.0\0". False, leaving the fields
// undecided, when the resources or their IPTC datasets have any shape the library might read
// otherwise: other resource signatures, several IPTC resources, extended or repeated
// datasets, sizes out of bounds.
bool Read(std::string_view resources, DescriptionFields& fields);

}  // namespace pictavelo::QuickIptc
