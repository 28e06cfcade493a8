#include "imaging/CmykConversion.h"

namespace pictavelo::CmykConversion {

void ToRgb(const std::uint8_t* cmyk, std::uint8_t* rgb, std::size_t pixels, bool inverted)
{
    // Inverted, each sample is already the light that its ink lets through.
    const unsigned flip = inverted ? 0 : 255;
    for (std::size_t i = 0; i < pixels; ++i, cmyk += 4, rgb += 3) {
        const unsigned black = cmyk[3] ^ flip;
        for (int channel = 0; channel < 3; ++channel)
            rgb[channel] = std::uint8_t(((cmyk[channel] ^ flip) * black + 127) / 255);
    }
}

}  // namespace pictavelo::CmykConversion
