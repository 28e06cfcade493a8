/*
 * Recurses through the folders from the photos folder down, reporting each photo and handing it to
 * the caller's function, which runs on the walking thread. The count that one walk ends with
 * serves the progress reports of the next.
 */
#include "generator/PhotoTreeWalk.h"

#include "generator/AlbumSections.h"
#include "generator/RunCancelled.h"
#include "platform/PathText.h"

namespace pictavelo {

PhotoTreeWalk::PhotoTreeWalk(const std::string& photosFolder, const std::vector<std::string>& outputFolders,
                             std::string coverPhoto, ProgressReporter& progress, int passCount,
                             const CancelFlag& cancel)
    : lister_(photosFolder, outputFolders),
      photosFolder_(photosFolder),
      coverPhoto_(std::move(coverPhoto)),
      progress_(progress),
      passCount_(passCount),
      cancel_(cancel)
{
}

void PhotoTreeWalk::Walk(int pass, const std::function<void(const WalkedPhoto&)>& meet)
{
    // Reset for each walk, not for each folder, so that a photo gets the same sequence in every
    // walk.
    photoNumber_ = 0;
    WalkFolder(photosFolder_, pass, meet);
    // Not reached when the walk is left by an exception. Until a first walk has ended, reports
    // carry a photo count of 0.
    photoCount_ = photoNumber_;
    // Nor does the run go on to the steps between walks.
    StopIfCancelled();
}

void PhotoTreeWalk::StopIfCancelled() const
{
    if (cancel_.Raised()) throw RunCancelled();
}

void PhotoTreeWalk::WalkFolder(const std::string& folder, int pass, const std::function<void(const WalkedPhoto&)>& meet)
{
    const auto listing = lister_.List(folder);
    const auto section = SectionNameOfFolder(folder);
    WalkProgress progress{.pass = pass, .passCount = passCount_, .photoCount = photoCount_};
    const std::string passText = "Pass: " + std::to_string(pass) + " ";
    for (std::size_t index = 0; index < listing->photos.size(); ++index) {
        // The photo before is done with: the album stands as a run stopped there leaves it.
        StopIfCancelled();
        const auto path = PathText::Join(folder, listing->photos[index]);
        progress.text = passText + path;
        progress.photoNumber = photoNumber_;
        progress_.Report(progress);
        // Skipped after its report but before it takes a number, so sequences have no gap: the
        // photos before and after it get, say, 4 and 5. The path must match exactly as joined
        // here.
        if (path == coverPhoto_) continue;
        const ListedPhoto listed{listing, index};
        meet({.sequence = photoNumber_++, .listed = listed, .path = path, .section = section});
    }
    for (const auto& subFolder : listing->subFolders) WalkFolder(subFolder, pass, meet);
}

}  // namespace pictavelo
