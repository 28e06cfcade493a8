#pragma once

#include <string>

#include "settings/ColourNumber.h"
#include "settings/DesignSettings.h"

namespace pictavelo {

// "#" and six upper-case hexadecimal digits, red first.
std::string ToHtmlColour(ColourNumber colour);

// The CSS font-family list of a font style: the Georgia list for exactly "Serif",
// the Verdana list for anything else.
std::string ChooseFontFamily(const std::string& fontStyle);

// The design as pages and the style sheet write it: each colour as HTML text under the
// design's own name for it, and the font style as a CSS font-family list. Computed from
// the design whenever a page needs it, never kept beside it.
struct PageStyle {
    std::string BackColour;
    std::string TitleForeground;
    std::string SectionForeground;
    std::string SectionBackground;
    std::string LinkColour;
    std::string ContentForeground;
    std::string ContentBackground;
    std::string FontFamily;

    static PageStyle Of(const DesignSettings& design);
};

}  // namespace pictavelo
