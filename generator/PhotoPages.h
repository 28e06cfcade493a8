#pragma once

#include <string>

#include "generator/AlbumFiles.h"
#include "generator/AlbumPhoto.h"
#include "generator/AlbumSections.h"
#include "generator/PagePieces.h"

namespace pictavelo {

// The photo page and the slide-show page of every photo. Both show the same photo with
// links to its neighbours in its section; the slide-show page moves on by itself after
// five seconds, and from a section's last photo to the home page.
class PhotoPages {
public:
    PhotoPages(const PagePieces& pieces, AlbumFiles& files);

    // recorded holds the entries of both pages in the album's record.
    void Write(const AlbumPhoto& photo, const AlbumSections::Neighbours& neighbours, RecordedPhotoFiles& recorded);

private:
    void WriteBody(const AlbumPhoto& photo);

    const PagePieces& pieces_;
    AlbumFiles& files_;
    PageText page_;
};

}  // namespace pictavelo
