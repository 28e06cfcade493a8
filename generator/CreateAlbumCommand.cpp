/*
 * Runs one Create Album from its settings to a result that says how it ended. The checks go from
 * the settings alone to the album folder, its lock and its record, and the first that fails ends
 * the run through Refuse, with a message and the field to correct. Only then is the user asked
 * about a folder in use, and AlbumWriter started with the record. What the writer throws becomes
 * an outcome here, so that one place at the end shows the closing message and hides the progress
 * display.
 */
#include "generator/CreateAlbumCommand.h"

#include <exception>
#include <optional>
#include <utility>

#include "generator/AlbumFolderCheck.h"
#include "generator/AlbumWriter.h"
#include "generator/RunCancelled.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/FolderLock.h"
#include "platform/PathText.h"

namespace pictavelo {

CreateAlbumResult FailedResult(const std::string& cause, std::string problemPath)
{
    return {.outcome = CreateAlbumResult::Outcome::Failed,
            .message = "The album could not be created.\r\n" + cause,
            .problemPath = std::move(problemPath)};
}

CreateAlbumCommand::CreateAlbumCommand(UserMessages& messages, ProgressReporter& progress, std::string programFolder,
                                       const CancelFlag& cancel)
    : messages_(messages), progress_(progress), programFolder_(std::move(programFolder)), cancel_(cancel)
{
}

CreateAlbumResult CreateAlbumCommand::Refuse(Problem problem, InputField focus)
{
    // The message is shown before it is moved into the result; the other way round the box could
    // come up blank.
    messages_.Show({.text = problem.message, .icon = MessageIcon::Warning});
    return {.outcome = CreateAlbumResult::Outcome::Refused,
            .focus = focus,
            .message = std::move(problem.message),
            .problemPath = std::move(problem.path)};
}

// A copy on purpose: the caller may change its settings while the run goes on on another thread.
CreateAlbumResult CreateAlbumCommand::Run(AlbumSettings settings,  // NOLINT(performance-unnecessary-value-param)
                                          CreateAlbumMode mode)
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
    // Looked up before CreateFolders and the lock touch the folder, so that it tells what was
    // there before this run. The answer is used only further down, once nothing can refuse the run
    // any more.
    bool notEmpty = false;
    try {
        notEmpty = FileSystem::HasVisibleEntries(settings.AlbumFolder());
        FileSystem::CreateFolders(settings.AlbumFolder());
        lock.emplace(settings.AlbumFolder());
    } catch (const FileError& error) {
        return Refuse({error.what(), error.Path()}, InputField::AlbumPath);
    }
    // A lock that another run holds is no FileError: the constructor returns and Held tells it.
    if (!lock->Held()) {
        const auto albumFolder = PathText::FolderOnDisk(settings.AlbumFolder());
        return Refuse({"Another Create Album is writing into the Album Folder \"" + albumFolder +
                           "\".\r\nPlease wait until it has finished, or select another Album Folder.",
                       albumFolder},
                      InputField::AlbumPath);
    }
    // Read under the lock, so that no other run is rewriting the record meanwhile. It stays empty
    // for an album without one.
    std::optional<AlbumRecord> record;
    try {
        record = AlbumRecordFile::Read(settings.AlbumFolder());
    } catch (const FileError& error) {
        // Without its record the album can't tell its own files from the user's.
        return Refuse(
            {std::string(error.what()) + "\r\nPlease move it away, or select another Album Folder.", error.Path()},
            InputField::AlbumPath);
    }
    // Needs the record just read, and has to come before the record is moved into the writer.
    if (auto problem = AlbumFolderCheck::UnlistedFile(settings, record))
        return Refuse(std::move(*problem), InputField::AlbumPath);
    // The question comes after the last check, so that nobody agrees to overwrite a folder and is
    // refused afterwards. Declining returns without a message, and the lock goes with the return.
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
        // The writer is a temporary: it is destroyed, with all it holds, before the warning is
        // shown. The record is moved into it and must not be used after this.
        const auto warning = AlbumWriter(settings, progress_, programFolder_, std::move(record),
                                         mode == CreateAlbumMode::Rebuild, cancel_)
                                 .Write();
        if (!warning.empty()) messages_.Show({.text = warning, .icon = MessageIcon::Warning});
        result = {.outcome = Outcome::Created,
                  .message = "The album has been created in " + PathText::FolderOnDisk(settings.AlbumFolder()),
                  .albumPath = settings.AlbumPath()};
    } catch (const RunCancelled&) {
        result = {.outcome = Outcome::Cancelled};
    } catch (const FileError& error) {
        // Caught ahead of std::exception to keep the path of the file; the general handler below
        // leaves problemPath empty.
        result = FailedResult(error.what(), error.Path());
    } catch (const std::exception& error) {
        result = FailedResult(error.what());
    }
    // The lock is still held while this message is up, as it lasts until Run returns.
    if (result.outcome == Outcome::Created)
        messages_.ShowAlbumCreated({.text = result.message, .icon = MessageIcon::Information}, result.albumPath);
    else if (result.outcome != Outcome::Cancelled)
        messages_.Show({.text = result.message, .icon = MessageIcon::Warning});
    progress_.HideProgressDisplay();
    return result;
}

}  // namespace pictavelo
