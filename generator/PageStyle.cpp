/*
 * Turns a design's colour numbers and font style into the strings that pages and the style sheet
 * contain. Of converts them all at once into a value that keeps no tie to the design.
 */
#include "generator/PageStyle.h"

#include <cstdio>

namespace pictavelo {

std::string ToHtmlColour(ColourNumber colour)
{
    // Padding to at least six digits keeps the three cuts below inside the string: 255 becomes
    // "0000FF".
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", unsigned(colour));
    const std::string digits = hex;
    // The digits read BBGGRR (or more digits for numbers past FFFFFF); the page wants RRGGBB.
    std::string html = "#";
    // Takes the pairs from last to first: "336699" gives "#996633".
    html.append(digits, digits.size() - 2, 2).append(digits, 2, 2).append(digits, 0, 2);
    return html;
}

std::string ChooseFontFamily(const std::string& fontStyle)
{
    if (fontStyle == "Serif") return "Georgia, \"Times New Roman\", Times, serif";
    return "Verdana, Arial, Helvetica, sans-serif";
}

PageStyle PageStyle::Of(const DesignSettings& design)
{
    return {.BackColour = ToHtmlColour(design.BackColour),
            .TitleForeground = ToHtmlColour(design.TitleForeground),
            .SectionForeground = ToHtmlColour(design.SectionForeground),
            .SectionBackground = ToHtmlColour(design.SectionBackground),
            .LinkColour = ToHtmlColour(design.LinkColour),
            .ContentForeground = ToHtmlColour(design.ContentForeground),
            .ContentBackground = ToHtmlColour(design.ContentBackground),
            .FontFamily = ChooseFontFamily(design.Font)};
}

}  // namespace pictavelo
