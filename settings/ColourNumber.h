#pragma once

#include <cstdint>

namespace pictavelo {

// A colour as the colour boxes and the settings store hold it: red in the lowest byte,
// green in the next, blue in the third.
using ColourNumber = std::uint32_t;

constexpr ColourNumber MakeColourNumber(unsigned red, unsigned green, unsigned blue)
{
    return ColourNumber(red) | ColourNumber(green) << 8 | ColourNumber(blue) << 16;
}

}  // namespace pictavelo
