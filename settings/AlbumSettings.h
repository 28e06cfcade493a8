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

// Everything the user decides about one album, and the values that follow from it.
// A path and its name are always set together, through the setters.
struct AlbumSettings {
    std::string AlbumTitle;
    std::string PhotosFolder;
    bool LoopSound = true;
    bool SoundOnCoverOnly = false;
    DesignSettings Design;

    const std::string& AlbumPath() const { return albumPath_; }
    const std::string& AlbumFolder() const { return albumFolder_; }
    const std::string& AlbumFileName() const { return albumFileName_; }
    void SetAlbumPath(const std::string& path);

    const std::string& CoverPhotoPath() const { return coverPhotoPath_; }
    const std::string& CoverPhotoName() const { return coverPhotoName_; }
    void SetCoverPhoto(const std::string& path);

    const std::string& AudioFilePath() const { return audioFilePath_; }
    const std::string& AudioFileName() const { return audioFileName_; }
    void SetAudioFile(const std::string& path);

    // The background image box: the path shown and its file name change together;
    // BackImagePath follows the box only at RefreshDerivedSettings.
    void SetBackImage(const std::string& path);
    const std::string& BackImageName() const { return backImageName_; }

    // Turns the design choices into the text forms that pages and style sheet need.
    void RefreshDerivedSettings();

    // Filled by RefreshDerivedSettings; they keep the values of its last call.
    std::string BackImagePath;
    std::string PageBackColour;
    std::string TitleColour;
    std::string SectionForeColour;
    std::string SectionBackColour;
    std::string LinkColour;
    std::string ContentForeColour;
    std::string ContentBackColour;
    std::string FontFamily;

private:
    std::string albumPath_;
    std::string albumFolder_;
    std::string albumFileName_;
    std::string coverPhotoPath_;
    std::string coverPhotoName_;
    std::string audioFilePath_;
    std::string audioFileName_;
    std::string backImageName_;
};

}  // namespace pictavelo
