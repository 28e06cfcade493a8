#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/AlbumPhoto.h"
#include "generator/AlbumSection.h"
#include "generator/PagePieces.h"
#include "platform/AppendingFiles.h"

namespace pictavelo {

// The list page and the thumbnail page of every section. They grow over the run: opened
// when the first photo of a new section is met, then one list entry per photo, and one
// thumbnail cell per photo once its thumbnail is known; closed at the end.
class SectionPages {
public:
    // The pages go into sectionsFolder.
    SectionPages(const PagePieces& pieces, std::string sectionsFolder);

    void Open(const AlbumSection& section);
    void AddListEntry(const AlbumPhoto& photo);
    // The photo's cell shows the image of the photo's name in imageFolder: its thumbnail, or
    // the photo itself.
    void AddThumbnailCell(const AlbumPhoto& photo, std::string_view imageFolder);
    void Close(const std::vector<AlbumSection>& sections);

private:
    std::string ListPagePath(const AlbumSection& section) const;
    std::string ThumbnailPagePath(const AlbumSection& section) const;
    static std::string PhotoPageLink(const AlbumPhoto& photo);
    // The photo's title as the entries show it.
    static std::string ShownTitleText(const AlbumPhoto& photo);
    void WriteOpening(const AlbumSection& section, bool thumbnails);

    const PagePieces& pieces_;
    const std::string sectionsFolder_;
    PageText page_;
    AppendingFiles entries_;  // entries are appended to the same pages photo after photo
};

}  // namespace pictavelo
