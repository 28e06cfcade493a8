#pragma once

#include <string_view>

#include "imaging/DescriptionFields.h"

// Reads the description fields of an XMP packet of a plain shape without the metadata library.
namespace pictavelo::QuickXmp {

// Sets the XMP fields (dc:description and dc:title, each the text of the language the library
// would give) from the packet that an XMP APP1 marker holds after its namespace name. False,
// leaving the fields undecided, unless the packet is well-formed XML of the plain shape:
// x:xmpmeta, rdf:RDF, rdf:Description elements whose properties are simple values, arrays of
// them or structures of attributes, with dc:description and dc:title as language
// alternatives; and nothing the library's XMP toolkit would mend, merge or turn down, such as
// a property it takes for another's alias.
bool Read(std::string_view packet, DescriptionFields& fields);

}  // namespace pictavelo::QuickXmp
