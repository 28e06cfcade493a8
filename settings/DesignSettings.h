#pragma once

#include <string>

#include "settings/ColourNumber.h"

namespace pictavelo {

// The longest side, in pixels, that the copies of the photos for the web may be given.
inline constexpr int kSmallestWebSize = 640;
inline constexpr int kLargestWebSize = 8192;

// The design controls of the main window: what Save Current Settings As Default stores
// and what every start-up and New load again. Initialised to the built-in defaults, which
// Restore Original Defaults puts back.
struct DesignSettings {
    std::string BackImage;  // full path of the background image, or empty
    ColourNumber BackColour = MakeColourNumber(255, 255, 255);
    ColourNumber TitleForeground = MakeColourNumber(0, 0, 0);
    ColourNumber SectionForeground = MakeColourNumber(255, 255, 255);
    ColourNumber SectionBackground = MakeColourNumber(0, 128, 192);
    ColourNumber LinkColour = MakeColourNumber(255, 0, 0);
    ColourNumber ContentForeground = MakeColourNumber(0, 0, 128);
    ColourNumber ContentBackground = MakeColourNumber(224, 224, 224);
    std::string Font;  // "Sans-serif", "Serif", or empty while nothing is selected
    // Thumbnail pages show small copies of the photos made for them instead of the photos.
    bool Thumbnails = true;
    // A photo's caption and title start as the description and title stored in the photo.
    bool PhotoCaptions = true;
    // The album's copies of the photos leave out the place they were taken (their GPS data).
    bool RemoveLocation = false;
    // The album's copies of the photos are made for the web: upright, at most WebSize pixels on
    // their longest side, without the photos' metadata (their location with it).
    bool WebCopies = false;
    int WebSize = 2048;  // from kSmallestWebSize to kLargestWebSize

    // Whether a photo copied as it is goes through the removal of its location: a photo copied
    // in the place of a web copy that could not be made carries no location either.
    bool CopiesLeaveOutLocation() const { return RemoveLocation || WebCopies; }

    bool operator==(const DesignSettings&) const = default;
};

}  // namespace pictavelo
