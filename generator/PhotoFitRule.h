#pragma once

#include <string_view>

#include "generator/PageText.h"

// The rule by which a page fits a photo larger than the area it is shown in: a photo that
// fits the area with the allowances for what stands beside it and above and below it keeps
// its own size; a larger one is scaled, keeping its shape, so that the direction in which it
// overflows more just fits. The page's script applies it to the screen; the editor's view
// applies the same rule to the view.
namespace pictavelo::PhotoFitRule {

// Room left beside the photo, for the caption cell and the page's margins.
inline constexpr int kHorizontalAllowance = 150;
// Room left above and below the photo on a photo page and a slide-show page.
inline constexpr int kPhotoPageAllowance = 260;
// Room left above and below the cover photo on the home page, below its list of sections.
inline constexpr int kCoverPageAllowance = 160;

// Writes the rule as the body of a JavaScript function, which returns early when the photo
// fits: the photo (the element with the photo's id) is fitted into an area as wide as
// areaWidth and as high as areaHeight less the top of the photo holder, both expressions.
void Write(PageText& page, std::string_view areaWidth, std::string_view areaHeight, int verticalAllowance);

}  // namespace pictavelo::PhotoFitRule
