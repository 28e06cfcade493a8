#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generator/AlbumFiles.h"
#include "generator/AlbumNames.h"
#include "generator/AlbumPhoto.h"
#include "generator/AlbumRecord.h"
#include "generator/AlbumSections.h"
#include "generator/PagePieces.h"
#include "generator/PhotoCopies.h"
#include "generator/PhotoPages.h"
#include "generator/PhotoThumbnails.h"
#include "generator/PhotoTreeWalk.h"
#include "generator/PhotoWebCopies.h"
#include "generator/ProgressReporter.h"
#include "generator/SectionPages.h"
#include "platform/CancelFlag.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {

// Writes a whole album into its folder, once its input has been checked, as a chain of
// steps; the steps that go from photo to photo each walk the photo tree once. The album's
// record says what an earlier run wrote: the captions and titles set since are written
// again, a photo's copy and thumbnail that still stand for it are kept, and what the earlier
// run wrote and this one doesn't is removed when it is unchanged since. A failing file
// operation throws FileError, which names the file; the album is then incomplete, and its
// record names every file the run was about to write, so that the next run completes it. A
// raised cancel flag stops the run in the same way, between photos, with RunCancelled.
class AlbumWriter {
public:
    // programFolder holds the seven navigation icons the album gets. earlier is the album's
    // record, when it has one; rebuild makes every copy and thumbnail anew whatever it says.
    AlbumWriter(const AlbumSettings& settings, ProgressReporter& progress, std::string programFolder,
                std::optional<AlbumRecord> earlier, bool rebuild, const CancelFlag& cancel);

    // Gives a warning about the album written, or nothing.
    std::string Write();

private:
    // Names every photo in the album, numbers it in its section and tells whether its copy of
    // an earlier run still stands for it; lists every file the run writes in its record, and
    // the earlier run's files it does not write as leftovers. Writes nothing.
    void RegisterSections(PhotoTreeWalk& walk);
    // Lists the earlier run's files that this run does not write.
    void FindLeftovers();
    // Writes down in the record every file the run is about to write, before it writes any.
    void RecordIntent();
    // The album folder's own folders, made where missing.
    void LayOutFolders() const;
    // The icons, the background image, the cover photo and the sound; gives the background
    // image's name in the album, empty without one.
    std::string CopyIconsAndFiles();
    // The cover photo, made for the web as the photos are, or copied as it is.
    void CopyCoverPhoto();
    // The photos no copy for the web could be made of: the cover photo first, then in walk order.
    std::vector<PhotoMisses::Miss> WebCopyMisses() const;
    // Queues the thumbnails and the copies for the web.
    void QueueThumbnails(PhotoTreeWalk& walk);
    // Records every photo's page, so that each photo's neighbours are known.
    void RecordNeighbours(PhotoTreeWalk& walk);
    // Copies each photo while the previous one's pages are written, and learns whether it has
    // its thumbnail.
    void CopyPhotosAndWritePages(PhotoTreeWalk& walk);
    // Each section's list page and thumbnail page, whole.
    void WriteSectionPages();
    void WriteAutorun();
    // Removes what the earlier run wrote and this one did not, when unchanged since; gives
    // the files kept because they changed.
    std::vector<std::string> RemoveLeftovers();
    // Stamps every file written and writes the record.
    void RecordAlbum();

    // A file of the album this run writes, by its path inside the album folder, other than a photo's own.
    void Plan(const std::string& albumPath);
    // What the file in the folder was before this run, by the earlier record: a file it doesn't
    // list is pending, about to be written.
    RecordedFile Before(std::string_view folder, std::string_view name);
    RecordedFile Before(const std::string& albumPath);
    std::string FullPath(std::string_view albumPath) const;
    // Whether the file is the earlier run's own and unchanged since it was recorded.
    bool UnchangedSinceRecorded(const RecordedFile& file, std::string_view folder, std::string_view name) const;
    AlbumPhoto PhotoOf(std::size_t sequence) const;
    // Copies the photo into the album, or takes the copy for the web made of it, or keeps its copy
    // of an earlier run; reads what it says of itself with describe.
    void CopyPhoto(const WalkedPhoto& walked, RecordedPhoto& recorded, bool describe);

    const AlbumSettings& settings_;
    ProgressReporter& progress_;
    const std::string programFolder_;
    std::optional<AlbumRecord> earlier_;  // let go of once the run's own record lists what it needs
    const bool rebuild_;
    const CancelFlag& cancel_;
    const std::string photosFolder_;      // the album's copies of the photos
    const std::string thumbnailsFolder_;  // also when this album has no thumbnails
    AlbumNames names_;
    AlbumSections sections_;
    const PagePieces pieces_;
    // What the album is and wrote, as this run goes: each file as it was before the run (as
    // recorded, or pending) until the run writes it.
    AlbumRecord record_;
    AlbumFiles files_;
    SectionPages sectionPages_;
    PhotoPages photoPages_;
    // The earlier run's files that this run does not write, with their paths.
    std::vector<std::pair<std::string, RecordedFile>> leftovers_;
    // Whether the record would name a file that the earlier record does not.
    bool namesNewFiles_ = false;
    // Whether the record, as it stands before anything is written, equals the earlier one.
    bool recordAsBefore_ = false;
    // The photos of this run by walk sequence.
    std::vector<bool> copyCurrent_;
    std::vector<bool> thumbnailCurrent_;
    std::vector<bool> thumbnailMade_;
    MemoryBudget decoderMemory_;                  // of the thumbnails' and the web copies' makers
    std::optional<PhotoThumbnails> thumbnails_;   // when the album has small thumbnails
    std::optional<PhotoWebCopies> webCopies_;     // when the album's copies are made for the web
    std::optional<PhotoMisses::Miss> coverMiss_;  // when no copy for the web could be made of it
    // The photos whose location was to be left out of their copies but could not be, the
    // cover photo first and then in walk order, whether copied now or kept from a run before.
    std::vector<std::string> locationKept_;
    PhotoCopies copies_;
};

}  // namespace pictavelo
