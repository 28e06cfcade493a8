#include "generator/CreateAlbumCommand.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "generator/AlbumFolderCheck.h"
#include "generator/AlbumJob.h"
#include "generator/AlbumNames.h"
#include "generator/FolderLister.h"
#include "generator/HomePage.h"
#include "generator/PagePieces.h"
#include "generator/PageVocabulary.h"
#include "generator/PhotoPages.h"
#include "generator/PhotoThumbnails.h"
#include "generator/PhotoTreeWalk.h"
#include "generator/SectionPages.h"
#include "generator/StyleSheet.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/FolderLock.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

namespace Folder = PageVocabulary::Folder;

void WriteAutorun(const AlbumSettings& settings)
{
    PageText autorun;
    autorun.Line("[autorun]");
    // Explorer takes a blank as the end of the file name unless the name is quoted.
    const auto& home = settings.AlbumFileName();
    autorun.Line("OPEN=explorer.exe ", home.find(' ') == std::string::npos ? home : '"' + home + '"');
    autorun.WriteTo(PathText::Join(settings.AlbumFolder(), "autorun.inf"));
}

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

CreateAlbumResult FailedResult(const std::string& cause, std::string problemPath)
{
    return {.outcome = CreateAlbumResult::Outcome::Failed,
            .message = "The album could not be created.\r\n" + cause,
            .problemPath = std::move(problemPath)};
}

CreateAlbumCommand::CreateAlbumCommand(UserMessages& messages, ProgressReporter& progress, std::string programFolder)
    : messages_(messages), progress_(progress), programFolder_(std::move(programFolder))
{
}

CreateAlbumResult CreateAlbumCommand::Refuse(Problem problem, InputField focus)
{
    messages_.Show({.text = problem.message, .icon = MessageIcon::Warning});
    return {.outcome = CreateAlbumResult::Outcome::Refused,
            .focus = focus,
            .message = std::move(problem.message),
            .problemPath = std::move(problem.path)};
}

// A copy on purpose: the caller may change its settings while the run goes on on another thread.
CreateAlbumResult CreateAlbumCommand::Run(AlbumSettings settings)  // NOLINT(performance-unnecessary-value-param)
{
    using Outcome = CreateAlbumResult::Outcome;
    if (settings.AlbumTitle.empty()) return Refuse({"Please enter an Album Title"}, InputField::AlbumTitle);
    if (settings.PhotosFolder.empty()) return Refuse({"Please select the Photos folder"}, InputField::PhotosFolder);
    if (settings.AlbumPath().empty()) return Refuse({"Please select the Save Album As field"}, InputField::AlbumPath);
    // autorun.inf names the home page on a line of its own.
    if (settings.AlbumFileName().find_first_of("\r\n") != std::string::npos) {
        return Refuse({"The Save Album As file name holds a line break.\r\nPlease select another file name."},
                      InputField::AlbumPath);
    }
    if (settings.PhotosFolder == settings.AlbumFolder()) {
        return Refuse({"The Photos Folder is the same as the Album Folder.\r\nPlease select another Album Folder."},
                      InputField::AlbumTitle);
    }
    if (auto problem = AlbumFolderCheck::ProblemWith(settings))
        return Refuse(std::move(*problem), InputField::AlbumPath);
    // Held until the run ends: a second run into the same folder would write every entry twice.
    std::optional<FolderLock> lock;
    bool notEmpty = false;
    try {
        notEmpty = FileSystem::HasVisibleEntries(settings.AlbumFolder());
        FileSystem::CreateFolders(settings.AlbumFolder());
        lock.emplace(settings.AlbumFolder());
    } catch (const FileError& error) {
        return Refuse({error.what(), error.Path()}, InputField::AlbumPath);
    }
    if (!lock->Held()) {
        const auto albumFolder = PathText::FolderOnDisk(settings.AlbumFolder());
        return Refuse({"Another Create Album is writing into the Album Folder \"" + albumFolder +
                           "\".\r\nPlease wait until it has finished, or select another Album Folder.",
                       albumFolder},
                      InputField::AlbumPath);
    }
    if (notEmpty) {
        const bool proceed = messages_.AskYesNo(
            {.text = "The Album Folder is not empty. Other Pictavelo Albums \r\nin this folder will be overwritten. Do "
                     "you want to continue?",
             .icon = MessageIcon::Information});
        if (!proceed) return {.outcome = Outcome::Declined, .focus = InputField::AlbumTitle};
    }

    progress_.ShowProgressDisplay();
    CreateAlbumResult result;
    try {
        const auto warning = WriteAlbum(settings);
        if (!warning.empty()) messages_.Show({.text = warning, .icon = MessageIcon::Warning});
        result = {.outcome = Outcome::Created,
                  .message = "The album has been created in " + PathText::FolderOnDisk(settings.AlbumFolder()),
                  .albumPath = settings.AlbumPath()};
    } catch (const FileError& error) {
        result = FailedResult(error.what(), error.Path());
    } catch (const std::exception& error) {
        result = FailedResult(error.what());
    }
    messages_.Show({.text = result.message,
                    .icon = result.outcome == Outcome::Created ? MessageIcon::Information : MessageIcon::Warning});
    progress_.HideProgressDisplay();
    return result;
}

std::string CreateAlbumCommand::WriteAlbum(const AlbumSettings& settings)
{
    AlbumJob job;
    const auto& albumFolder = settings.AlbumFolder();
    std::vector<std::string> outputFolders;
    for (const auto folder : Folder::kAll) {
        outputFolders.push_back(PathText::Join(albumFolder, folder));
        FileSystem::TryCreateFolder(outputFolders.back());
    }
    // Left out of the walk also when this album has none: an earlier album's thumbnails are no photos.
    const auto thumbnailsFolder = PathText::Join(albumFolder, Folder::kThumbnails);
    outputFolders.push_back(thumbnailsFolder);
    if (settings.Design.Thumbnails) FileSystem::TryCreateFolder(thumbnailsFolder);

    for (const auto icon : PageVocabulary::Icon::kAll)
        FileSystem::CopyFileReplacing(PathText::Join(programFolder_, icon),
                                      PathText::Join(albumFolder, Folder::kBitmaps, icon));
    const auto backgroundImageName =
        settings.Design.BackImage.empty() ? std::string() : AlbumNames::BackgroundImageName(settings.BackImageName());
    if (!backgroundImageName.empty()) {
        FileSystem::CopyFileReplacing(settings.Design.BackImage,
                                      PathText::Join(albumFolder, Folder::kBitmaps, backgroundImageName));
    }
    if (!settings.CoverPhotoPath().empty()) {
        FileSystem::CopyFileReplacing(settings.CoverPhotoPath(),
                                      PathText::Join(albumFolder, Folder::kPhotos, settings.CoverPhotoName()));
        job.Names().ReserveCoverPhoto(settings.CoverPhotoName());
    }
    if (!settings.AudioFilePath().empty()) {
        FileSystem::CopyFileReplacing(settings.AudioFilePath(),
                                      PathText::Join(albumFolder, Folder::kSounds, settings.AudioFileName()));
    }

    WriteStyleSheet(settings, backgroundImageName);

    // The album's own folders are left out of the walk, so it never walks its own output.
    FolderLister lister(settings.PhotosFolder, outputFolders);
    const PagePieces pieces(settings);
    SectionPages sectionPages(pieces, job);
    PhotoPages photoPages(pieces, job);
    PhotoTreeWalk walk(settings, job, lister, progress_, sectionPages, photoPages);

    walk.RunPass(1);
    WriteHomePage(pieces, job);
    walk.RunPass(2);
    job.PreparePhotoPageTable();
    walk.RunPass(3);
    job.ResetPhotoCounts();
    walk.RunPass(4);
    sectionPages.CloseSectionPages();
    WriteAutorun(settings);
    return ThumbnailsWarning(walk.ThumbnailMisses());
}

}  // namespace pictavelo
