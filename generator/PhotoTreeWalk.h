#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "generator/AlbumJob.h"
#include "generator/FolderLister.h"
#include "generator/PhotoCopies.h"
#include "generator/PhotoPages.h"
#include "generator/PhotoThumbnails.h"
#include "generator/ProgressReporter.h"
#include "generator/SectionPages.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {

// Walks the photo tree once per pass. A folder's photos come before its sub-folders,
// sub-folders are walked depth-first in name order, and every pass meets the photos in
// the same order, so each pass can rely on what the ones before it recorded.
class PhotoTreeWalk {
public:
    PhotoTreeWalk(const AlbumSettings& settings, AlbumJob& job, FolderLister& lister, ProgressReporter& progress,
                  SectionPages& sectionPages, PhotoPages& photoPages);

    // Sets the pass and walks the whole tree from the photos folder.
    void RunPass(int pass);

    // folder stays until the walk is gone: the photo tree's root or an entry of a listing.
    void DoDirs(const std::string& folder);
    void DoFiles(const std::string& folder);

    // The photos that no thumbnail could be made of, in walk order; none when the album has no thumbnails.
    std::vector<PhotoThumbnails::Miss> ThumbnailMisses() const;

private:
    void HandOver(const std::string& folder, const std::string& fileName, const std::string& sourcePath);

    const AlbumSettings& settings_;
    AlbumJob& job_;
    FolderLister& lister_;
    ProgressReporter& progress_;
    SectionPages& sectionPages_;
    PhotoPages& photoPages_;
    // Held by the walk, so its jobs, which point into the listings, are gone before the lister.
    std::optional<PhotoThumbnails> thumbnails_;
    PhotoCopies photoCopies_;
    std::size_t photoNumber_ = 0;  // photos handed over so far in this pass
    std::size_t photoCount_ = 0;   // photos of the album, known after the first pass
};

}  // namespace pictavelo
