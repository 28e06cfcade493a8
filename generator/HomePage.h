#pragma once

#include "generator/AlbumJob.h"
#include "generator/PagePieces.h"

namespace pictavelo {

// Writes the album's home page at the album path: one link per registered section and
// the cover photo when there is one.
void WriteHomePage(const PagePieces& pieces, const AlbumJob& job);

}  // namespace pictavelo
