#pragma once

#include <cstddef>
#include <cstdint>

// The colours of a CMYK photo's pixels, for decoders that give its inks rather than its colours.
namespace pictavelo::CmykConversion {

// Turns pixels of four samples (cyan, magenta, yellow, black) into RGB. Inverted samples, as
// Adobe's programs store them, count 0 as full ink; plain ones count 255 as full ink.
void ToRgb(const std::uint8_t* cmyk, std::uint8_t* rgb, std::size_t pixels, bool inverted);

}  // namespace pictavelo::CmykConversion
