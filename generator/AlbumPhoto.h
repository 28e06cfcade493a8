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
    std::string title{};      // as pages show it: the editor's, the photo's own or the file name's
    std::string caption{};    // the editor's or the photo's own; empty when neither gives one
};

}  // namespace pictavelo
