#pragma once

#include <QString>

#include <optional>
#include <string>

namespace albumcheck {

// What the album was made with, as far as the checker is told; unset fields are not checked.
struct AlbumExpectations {
    std::optional<QString> title;
    std::optional<QString> backgroundImageName;  // file name in the album's Bitmaps folder
    // The photo tree the album was made of and its cover photo, as the program was given
    // them: the pages must show the tree's names.
    std::optional<std::string> photosFolder;
    std::string coverPhoto;
    // Made with small thumbnails: the thumbnail pages show them instead of the photos.
    bool thumbnails = false;
};

}  // namespace albumcheck
