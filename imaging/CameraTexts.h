#pragma once

#include <string_view>

// Texts that cameras and programs write into a photo's description fields by themselves:
// they say nothing of the photo, so the album shows none of them as a caption or title.
namespace pictavelo::CameraTexts {

// Whether the UTF-8 text is one of them, a blank text included (letter case and the blanks
// around it aside).
bool Has(std::string_view text);

}  // namespace pictavelo::CameraTexts
