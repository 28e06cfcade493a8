#include "generator/AlbumWriter.h"

#include <algorithm>
#include <utility>

#include "generator/HomePage.h"
#include "generator/PageVocabulary.h"
#include "generator/ShownTitle.h"
#include "generator/StyleSheet.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

namespace Folder = PageVocabulary::Folder;

// The walks of a run, in the order they run; the progress row shows their numbers.
enum WalkStep : int { kRegisterSections = 1, kListEntries, kNeighbours, kCopiesAndPages };

// Names the photos whose thumbnail cells show the photo itself, a screenful at most.
std::string ThumbnailsWarning(const std::vector<PhotoThumbnails::Miss>& misses)
{
    if (misses.empty()) return {};
    constexpr std::size_t kNamedAtMost = 10;
    std::string text = "No thumbnail could be made of the photos below; the thumbnail page shows them whole:";
    for (std::size_t i = 0; i < std::min(misses.size(), kNamedAtMost); ++i)
        text += "\r\n\"" + misses[i].photo + "\": " + misses[i].cause;
    if (misses.size() > kNamedAtMost) text += "\r\nand " + std::to_string(misses.size() - kNamedAtMost) + " more.";
    return text;
}

}  // namespace

AlbumWriter::AlbumWriter(const AlbumSettings& settings, ProgressReporter& progress, std::string programFolder)
    : settings_(settings),
      progress_(progress),
      programFolder_(std::move(programFolder)),
      photosFolder_(PathText::Join(settings.AlbumFolder(), Folder::kPhotos)),
      thumbnailsFolder_(PathText::Join(settings.AlbumFolder(), Folder::kThumbnails)),
      sections_(names_),
      pieces_(settings),
      sectionPages_(pieces_, PathText::Join(settings.AlbumFolder(), Folder::kSections)),
      photoPages_(pieces_, PathText::Join(settings.AlbumFolder(), Folder::kPages))
{
    if (settings.Design.Thumbnails) thumbnails_.emplace(photosFolder_, thumbnailsFolder_);
}

std::string AlbumWriter::Write()
{
    const auto outputFolders = LayOutFolders();
    const auto backgroundImageName = CopyIconsAndFiles();
    WriteStyleSheet(settings_, backgroundImageName);
    PhotoTreeWalk walk(settings_.PhotosFolder, outputFolders, settings_.CoverPhotoPath(), progress_);
    RegisterSections(walk);
    WriteHomePage(pieces_, sections_.All(), settings_.AlbumPath(), settings_.CoverPhotoName());
    AddListEntries(walk);
    RecordNeighbours(walk);
    CopyPhotosAndWritePages(walk);
    sectionPages_.Close(sections_.All());
    WriteAutorun();
    return thumbnails_ ? ThumbnailsWarning(thumbnails_->Misses()) : std::string();
}

std::vector<std::string> AlbumWriter::LayOutFolders() const
{
    std::vector<std::string> folders;
    for (const auto folder : Folder::kAll) {
        folders.push_back(PathText::Join(settings_.AlbumFolder(), folder));
        FileSystem::TryCreateFolder(folders.back());
    }
    // Left out of the walk also when this album has none: an earlier album's thumbnails are no photos.
    folders.push_back(thumbnailsFolder_);
    if (thumbnails_) FileSystem::TryCreateFolder(thumbnailsFolder_);
    return folders;
}

std::string AlbumWriter::CopyIconsAndFiles()
{
    const auto& albumFolder = settings_.AlbumFolder();
    for (const auto icon : PageVocabulary::Icon::kAll)
        FileSystem::CopyFileReplacing(PathText::Join(programFolder_, icon),
                                      PathText::Join(albumFolder, Folder::kBitmaps, icon));
    const auto backgroundImageName =
        settings_.Design.BackImage.empty() ? std::string() : AlbumNames::BackgroundImageName(settings_.BackImageName());
    if (!backgroundImageName.empty()) {
        FileSystem::CopyFileReplacing(settings_.Design.BackImage,
                                      PathText::Join(albumFolder, Folder::kBitmaps, backgroundImageName));
    }
    if (!settings_.CoverPhotoPath().empty()) {
        FileSystem::CopyFileReplacing(settings_.CoverPhotoPath(),
                                      PathText::Join(photosFolder_, settings_.CoverPhotoName()));
        names_.ReserveCoverPhoto(settings_.CoverPhotoName());
    }
    if (!settings_.AudioFilePath().empty()) {
        FileSystem::CopyFileReplacing(settings_.AudioFilePath(),
                                      PathText::Join(albumFolder, Folder::kSounds, settings_.AudioFileName()));
    }
    return backgroundImageName;
}

void AlbumWriter::RegisterSections(PhotoTreeWalk& walk)
{
    walk.Walk(kRegisterSections, [this](const WalkedPhoto& photo) {
        const auto name = names_.AssignPhotoName(photo.sequence, photo.listed.FileName());
        const auto place = sections_.AddPhoto(photo.section);
        if (place.number == 1) sectionPages_.Open(sections_.SectionOf(place));
        if (thumbnails_) thumbnails_->Queue(photo.sequence, photo.listed, name);
    });
}

void AlbumWriter::AddListEntries(PhotoTreeWalk& walk)
{
    walk.Walk(kListEntries, [this](const WalkedPhoto& photo) { sectionPages_.AddListEntry(PhotoOf(photo)); });
}

void AlbumWriter::RecordNeighbours(PhotoTreeWalk& walk)
{
    walk.Walk(kNeighbours, [this](const WalkedPhoto& photo) {
        sections_.RecordPhotoPage(
            photo.sequence, PageVocabulary::PhotoPageName(names_.PhotoName(photo.sequence, photo.listed.FileName())));
    });
}

void AlbumWriter::CopyPhotosAndWritePages(PhotoTreeWalk& walk)
{
    walk.Walk(kCopiesAndPages, [this](const WalkedPhoto& walked) {
        const auto photo = PhotoOf(walked);
        // Asked before the photo's copy is made: the thumbnail's check reads the copy of the earlier run.
        const bool thumbnail = thumbnails_ && thumbnails_->Made(walked.sequence);
        copies_.Copy(walked.path, PathText::Join(photosFolder_, photo.name));
        photoPages_.Write(photo, sections_.NeighboursOf(walked.sequence));
        sectionPages_.AddThumbnailCell(photo, thumbnail ? Folder::kThumbnails : Folder::kPhotos);
    });
    copies_.Finish();
}

void AlbumWriter::WriteAutorun() const
{
    PageText autorun;
    autorun.Line("[autorun]");
    // Explorer takes a blank as the end of the file name unless the name is quoted.
    const auto& home = settings_.AlbumFileName();
    autorun.Line("OPEN=explorer.exe ", home.find(' ') == std::string::npos ? home : '"' + home + '"');
    autorun.WriteTo(PathText::Join(settings_.AlbumFolder(), "autorun.inf"));
}

AlbumPhoto AlbumWriter::PhotoOf(const WalkedPhoto& photo) const
{
    const auto& place = sections_.PlaceOf(photo.sequence);
    const auto& fileName = photo.listed.FileName();
    return {.section = sections_.SectionOf(place),
            .number = place.number,
            .name = names_.PhotoName(photo.sequence, fileName),
            .title = PhotoTitleFromFileName(fileName)};
}

}  // namespace pictavelo
