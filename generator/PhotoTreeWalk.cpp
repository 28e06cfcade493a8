#include "generator/PhotoTreeWalk.h"

#include "generator/PageVocabulary.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace Folder = PageVocabulary::Folder;

PhotoTreeWalk::PhotoTreeWalk(const AlbumSettings& settings, AlbumJob& job, FolderLister& lister,
                             ProgressReporter& progress, SectionPages& sectionPages, PhotoPages& photoPages)
    : settings_(settings),
      job_(job),
      lister_(lister),
      progress_(progress),
      sectionPages_(sectionPages),
      photoPages_(photoPages)
{
    const auto& albumFolder = settings_.AlbumFolder();
    if (settings_.Design.Thumbnails)
        thumbnails_.emplace(PathText::Join(albumFolder, Folder::kPhotos),
                            PathText::Join(albumFolder, Folder::kThumbnails));
}

void PhotoTreeWalk::RunPass(int pass)
{
    job_.Pass = pass;
    photoNumber_ = 0;
    DoDirs(settings_.PhotosFolder);
    if (pass == 1) photoCount_ = photoNumber_;
    if (pass == 4) photoCopies_.Finish();
}

std::vector<PhotoThumbnails::Miss> PhotoTreeWalk::ThumbnailMisses() const
{
    return thumbnails_ ? thumbnails_->Misses() : std::vector<PhotoThumbnails::Miss>();
}

void PhotoTreeWalk::DoDirs(const std::string& folder)
{
    job_.CurrentFolderName = SectionNameOfFolder(folder);
    DoFiles(folder);
    for (const auto& subFolder : lister_.List(folder).subFolders) DoDirs(subFolder);
}

void PhotoTreeWalk::DoFiles(const std::string& folder)
{
    WalkProgress progress{.pass = job_.Pass, .photoCount = photoCount_};
    const std::string passText = "Pass: " + std::to_string(job_.Pass) + " ";
    for (const auto& fileName : lister_.List(folder).photos) {
        const auto sourcePath = PathText::Join(folder, fileName);
        progress.text = passText + sourcePath;
        progress.photoNumber = photoNumber_;
        progress_.Report(progress);
        job_.DerivePhotoTitle(sourcePath);
        // The cover photo stands on the home page only.
        if (sourcePath == settings_.CoverPhotoPath()) continue;
        HandOver(folder, fileName, sourcePath);
    }
}

void PhotoTreeWalk::HandOver(const std::string& folder, const std::string& fileName, const std::string& sourcePath)
{
    const auto sequence = photoNumber_++;
    auto& names = job_.Names();
    switch (job_.Pass) {
    case 1: {
        const auto albumName = names.AssignPhotoName(sequence, fileName);
        if (job_.RegisterSection(job_.CurrentSection)) sectionPages_.OpenSectionPages(job_.CurrentSection);
        if (thumbnails_) thumbnails_->Queue(sequence, folder, fileName, albumName);
        break;
    }
    case 2: sectionPages_.AddListEntry(job_.CurrentSection, names.PhotoName(sequence, fileName)); break;
    case 3: job_.RecordPhotoPage(job_.CurrentSection, names.PhotoName(sequence, fileName)); break;
    case 4: {
        const auto albumName = names.PhotoName(sequence, fileName);
        // Asked before the photo's copy is made: the thumbnail's check reads the copy of the earlier run.
        const bool thumbnail = thumbnails_ && thumbnails_->Made(sequence);
        photoCopies_.Copy(sourcePath, PathText::Join(settings_.AlbumFolder(), Folder::kPhotos, albumName));
        const auto n = photoPages_.WritePhotoPages(job_.CurrentSection, albumName);
        sectionPages_.AddThumbnailCell(job_.CurrentSection, n, albumName,
                                       thumbnail ? Folder::kThumbnails : Folder::kPhotos);
        break;
    }
    }
}

}  // namespace pictavelo
