#pragma once

#include <optional>

#include "generator/Problem.h"
#include "settings/AlbumSettings.h"

// What can be known about the album's place before anything is written: the album must not
// write into the user's photos, nor stop half-way because one of its folders can't be made.
namespace pictavelo::AlbumFolderCheck {

// Why the album can't be written where the settings put it, naming the file or folder in the
// way; nothing when it can.
std::optional<Problem> ProblemWith(const AlbumSettings& settings);

}  // namespace pictavelo::AlbumFolderCheck
