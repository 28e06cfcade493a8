#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/AlbumJob.h"
#include "generator/PagePieces.h"
#include "platform/AppendingFiles.h"

namespace pictavelo {

// The list page and the thumbnail page of every section. They grow over the run: opened
// when the first pass meets a new section, one list entry per photo in the second pass and
// one thumbnail cell per photo in the last, when the photo's thumbnail is known; closed after
// the last pass.
class SectionPages {
public:
    SectionPages(const PagePieces& pieces, AlbumJob& job);

    void OpenSectionPages(const std::string& sectionName);
    // photoFileName is the photo's name in the album's Photos folder.
    void AddListEntry(const std::string& sectionName, const std::string& photoFileName);
    // The cell of the photo numbered n in its section shows the image of that name in imageFolder:
    // its thumbnail, or the photo itself.
    void AddThumbnailCell(const std::string& sectionName, std::int32_t n, const std::string& photoFileName,
                          std::string_view imageFolder);
    void CloseSectionPages();

private:
    std::string ListPagePath(const std::string& pagesBase) const;
    std::string ThumbnailPagePath(const std::string& pagesBase) const;
    static std::string PhotoPageLink(const std::string& photoFileName);
    // The current photo's title as the entries show it.
    std::string ShownTitleText() const;
    void WriteOpening(const std::string& sectionName, const std::string& pagesBase, bool thumbnails);

    const PagePieces& pieces_;
    AlbumJob& job_;
    PageText page_;
    AppendingFiles entries_;  // the second pass appends to the same pages photo after photo
};

}  // namespace pictavelo
