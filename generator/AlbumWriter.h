#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/AlbumNames.h"
#include "generator/AlbumPhoto.h"
#include "generator/AlbumSections.h"
#include "generator/PagePieces.h"
#include "generator/PhotoCopies.h"
#include "generator/PhotoPages.h"
#include "generator/PhotoThumbnails.h"
#include "generator/PhotoTreeWalk.h"
#include "generator/ProgressReporter.h"
#include "generator/SectionPages.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {

// Writes a whole album into its folder, once its input has been checked, as a chain of
// steps; the steps that go from photo to photo each walk the photo tree once. A failing
// file operation throws FileError, which names the file; the album is then incomplete.
class AlbumWriter {
public:
    // programFolder holds the seven navigation icons the album gets.
    AlbumWriter(const AlbumSettings& settings, ProgressReporter& progress, std::string programFolder);

    // Gives a warning about the album written, or nothing.
    std::string Write();

private:
    // The album folder's own folders, made where missing: the walk leaves them out.
    std::vector<std::string> LayOutFolders() const;
    // The icons, the background image, the cover photo and the sound; gives the background
    // image's name in the album, empty without one.
    std::string CopyIconsAndFiles();
    // Names every photo in the album, numbers it in its section, opens each new section's
    // pages, and queues the photo's thumbnail.
    void RegisterSections(PhotoTreeWalk& walk);
    void AddListEntries(PhotoTreeWalk& walk);
    // Records every photo's page, so that each photo's neighbours are known.
    void RecordNeighbours(PhotoTreeWalk& walk);
    // Copies each photo while its pages and its thumbnail cell are written.
    void CopyPhotosAndWritePages(PhotoTreeWalk& walk);
    void WriteAutorun() const;

    AlbumPhoto PhotoOf(const WalkedPhoto& photo) const;

    const AlbumSettings& settings_;
    ProgressReporter& progress_;
    const std::string programFolder_;
    const std::string photosFolder_;      // the album's copies of the photos
    const std::string thumbnailsFolder_;  // also when this album has no thumbnails
    AlbumNames names_;
    AlbumSections sections_;
    const PagePieces pieces_;
    SectionPages sectionPages_;
    PhotoPages photoPages_;
    std::optional<PhotoThumbnails> thumbnails_;  // when the album has small thumbnails
    PhotoCopies copies_;
};

}  // namespace pictavelo
