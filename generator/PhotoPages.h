#pragma once

#include <cstdint>
#include <string>

#include "generator/AlbumJob.h"
#include "generator/PagePieces.h"

namespace pictavelo {

// The photo page and the slide-show page of every photo. Both show the same photo with
// links to its neighbours in its section; the slide-show page moves on by itself after
// five seconds, and from a section's last photo to the home page.
class PhotoPages {
public:
    PhotoPages(const PagePieces& pieces, AlbumJob& job);

    // photoFileName is the photo's name in the album's Photos folder. Gives the photo's
    // number in its section.
    std::int32_t WritePhotoPages(const std::string& sectionName, const std::string& photoFileName);

private:
    void WriteBody(const std::string& sectionName, const std::string& photoFileName);

    const PagePieces& pieces_;
    AlbumJob& job_;
    PageText page_;
};

}  // namespace pictavelo
