#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/AlbumFiles.h"
#include "generator/AlbumPhoto.h"
#include "generator/AlbumSection.h"
#include "generator/PagePieces.h"

namespace pictavelo {

// The list page and the thumbnail page of a section: an entry, and a cell, for each of its
// photos in their order.
class SectionPages {
public:
    SectionPages(const PagePieces& pieces, AlbumFiles& files);

    // A thumbnail cell shows the image of the photo's name in the folder it names: its
    // thumbnail, or the photo itself.
    struct Cell {
        AlbumPhoto photo;
        std::string_view imageFolder;
    };
    // Writes the section's two pages, its photos' cells in their order.
    void Write(const AlbumSection& section, const std::vector<Cell>& cells);

private:
    static std::string PhotoPageLink(const AlbumPhoto& photo);
    void WriteOpening(const AlbumSection& section, bool thumbnails);
    void AddListEntry(const AlbumPhoto& photo);
    void AddThumbnailCell(const Cell& cell);

    const PagePieces& pieces_;
    AlbumFiles& files_;
    PageText page_;
};

}  // namespace pictavelo
