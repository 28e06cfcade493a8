#pragma once

#include <string>
#include <vector>

#include "generator/AlbumSection.h"
#include "generator/PagePieces.h"

namespace pictavelo {

// Writes the album's home page at homePage: one link per section and the cover photo, the
// copy of that name in the album's Photos folder, when there is one.
void WriteHomePage(const PagePieces& pieces, const std::vector<AlbumSection>& sections, const std::string& homePage,
                   const std::string& coverPhotoName);

}  // namespace pictavelo
