#pragma once

#include <cstdint>
#include <vector>

// Where a JPEG keeps the place it was taken: the GPS block of its EXIF data and the GPS
// properties of its XMP packet. Blanking them changes no other byte and no length, so the
// image data and every other piece of metadata stay exactly as they were.
namespace pictavelo::PhotoLocation {

enum class Blanking {
    NothingFound,   // the photo names no place
    Blanked,        // it did; now it doesn't
    NotUnderstood,  // not a JPEG whose metadata could be followed to its image data: left as it is
};

// Blanks the location in head, the first bytes of a JPEG file, which must reach the start of
// its image data (the metadata comes before it). An EXIF block whose structure can't be
// followed is blanked whole: it might hold a location that can't be found in it.
Blanking Blank(std::vector<std::uint8_t>& head);

}  // namespace pictavelo::PhotoLocation
