#pragma once

#include <string>

#include "generator/AlbumJob.h"
#include "generator/PagePieces.h"
#include "platform/AppendingFiles.h"

namespace pictavelo {

// The list page and the thumbnail page of every section. They grow over the run: opened
// when the first pass meets a new section, one entry per photo in the second pass,
// closed after the last pass.
class SectionPages {
public:
    SectionPages(const PagePieces& pieces, AlbumJob& job);

    void OpenSectionPages(const std::string& sectionName);
    // photoFileName is the photo's name in the album's Photos folder.
    void AddSectionEntry(const std::string& sectionName, const std::string& photoFileName);
    void CloseSectionPages();

private:
    std::string ListPagePath(const std::string& pagesBase) const;
    std::string ThumbnailPagePath(const std::string& pagesBase) const;
    void WriteOpening(const std::string& sectionName, const std::string& pagesBase, bool thumbnails);

    const PagePieces& pieces_;
    AlbumJob& job_;
    PageText page_;
    AppendingFiles entries_;  // the second pass appends to the same pages photo after photo
};

}  // namespace pictavelo
