#pragma once

#include <cstdint>
#include <string>

#include "generator/AlbumSection.h"

namespace pictavelo {

// A photo as the album's pages show it.
struct AlbumPhoto {
    const AlbumSection& section;
    std::int32_t number = 0;  // in its section, from 1
    std::string name{};       // of its copy in the album's Photos folder
    std::string title{};      // as its file name gives it
};

}  // namespace pictavelo
