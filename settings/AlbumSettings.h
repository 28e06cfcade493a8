#pragma once

#include <string>

#include "settings/DesignSettings.h"

namespace pictavelo {

// Everything the user decides about one album. A path and its name are always set
// together, through the setters.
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

    // The background image is the design's (Design.BackImage); this is its file name.
    std::string BackImageName() const;

    bool operator==(const AlbumSettings&) const = default;

private:
    std::string albumPath_;
    std::string albumFolder_;
    std::string albumFileName_;
    std::string coverPhotoPath_;
    std::string coverPhotoName_;
    std::string audioFilePath_;
    std::string audioFileName_;
};

}  // namespace pictavelo
