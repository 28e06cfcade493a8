#pragma once

#include <optional>

#include "generator/AlbumRecord.h"
#include "generator/Problem.h"
#include "settings/AlbumSettings.h"

// What can be known about the album's place before anything is written: the album must not
// write into the user's photos, nor stop half-way because one of its folders can't be made.
namespace pictavelo::AlbumFolderCheck {

// Why the album file's name names no page (no .htm or .html, or nothing but that); nothing
// when it names one.
std::optional<Problem> ProblemWithTheName(const AlbumSettings& settings);

// Why the album can't be written where the settings put it, naming the file or folder in the
// way; nothing when it can.
std::optional<Problem> ProblemWith(const AlbumSettings& settings);

// The first file in the album's way that the album did not write, by its record: in the
// folders the album writes into (hidden files aside; Thumbnails only when the album has
// thumbnails: without, a folder of that name may be the user's), or in the place of the
// home page or autorun.inf in the album folder.
// Nothing for an album that has no record yet but was written before albums kept one.
std::optional<Problem> UnlistedFile(const AlbumSettings& settings, const std::optional<AlbumRecord>& record);

}  // namespace pictavelo::AlbumFolderCheck
