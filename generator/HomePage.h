#pragma once

#include <string>
#include <vector>

#include "generator/AlbumFiles.h"
#include "generator/AlbumSection.h"
#include "generator/PagePieces.h"

namespace pictavelo {

// Writes the album's home page, homePageName in the album folder: one link per section and
// the cover photo, the copy of that name in the album's Photos folder, when there is one.
void WriteHomePage(const PagePieces& pieces, const std::vector<AlbumSection>& sections, AlbumFiles& files,
                   const std::string& homePageName, const std::string& coverPhotoName);

}  // namespace pictavelo
