#pragma once

#include <QString>

#include <optional>

namespace albumcheck {

// What the album was made with, as far as the checker is told; unset fields are not checked.
struct AlbumExpectations {
    std::optional<QString> title;
    std::optional<QString> backgroundImageName;  // file name in the album's Bitmaps folder
};

}  // namespace albumcheck
