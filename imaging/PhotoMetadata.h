#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "imaging/PhotoDescription.h"

// Reads what a JPEG photo says of itself from its metadata (XMP, IPTC, EXIF and the JPEG
// comment), only the photo's markers before its image data. Several threads may read at once.
namespace pictavelo::PhotoMetadata {

// The caption and the title, as DescriptionFields::Chosen picks them from the photo's fields.
// A photo whose metadata can't be read says nothing.
// start holds the photo's first bytes when the caller has them, as many as kStartWanted (all
// of a shorter photo): the file is then opened only when its metadata lies beyond them.
PhotoDescription Read(const std::string& path, std::string_view start = {});

// What holds the markers of most photos without metadata, so that reading them needs no file.
inline constexpr std::size_t kStartWanted = std::size_t(4) << 10;

}  // namespace pictavelo::PhotoMetadata
