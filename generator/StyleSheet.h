#pragma once

#include <string>

#include "settings/AlbumSettings.h"

namespace pictavelo {

// The album's one style sheet, Styles/styles.css, from the design settings; the background
// image is the one copied into Bitmaps under that name (none when empty).
std::string StyleSheetText(const AlbumSettings& settings, const std::string& backgroundImageName);

}  // namespace pictavelo
