#include "cli/PreviewFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FileError.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"
#include "preview/DesignPreview.h"

namespace pictavelo {

namespace fs = std::filesystem;

namespace {

bool IsPreviewName(std::string_view name)
{
    return std::find(kDesignPreviewFiles.begin(), kDesignPreviewFiles.end(), name) != kDesignPreviewFiles.end();
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::error_code& error)
{
    throw FileError(what, path, error.message());
}

// Why the entry stands in the preview's way, to follow its name in the refusal; nothing when
// the preview may replace it. Only what the earlier preview wrote may go, proven by more than
// its name: the record lists it, and it is the very file the preview wrote.
std::optional<std::string> WhyInTheWay(const fs::directory_entry& entry, const std::string& name,
                                       const std::optional<PreviewRecord>& earlier, std::error_code& error)
{
    if (earlier && earlier->files.contains(name)) {
        if (PreviewRecordFile::FileAsItIs(NativePath::ToUtf8(entry.path())) == earlier->files.at(name))
            return std::nullopt;
        return "which has changed since the preview wrote it.";
    }
    if (!IsPreviewName(name) || fs::is_directory(entry.symlink_status(error)))
        return "which is not part of a design preview.";
    if (earlier) return "which the earlier preview there did not write.";
    // A preview before the record: its files and the user's look alike.
    return "which may be left from an earlier preview but can't be told from a file of yours.";
}

}  // namespace

std::optional<Problem> PreviewFolder::Refusal()
{
    std::error_code error;
    const auto folderPath = NativePath::FromUtf8(path_);
    const auto status = fs::status(folderPath, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) Fail("Cannot read the folder", path_, error);
    if (!fs::is_directory(status))
        return Problem{"\"" + path_ + "\" is not a folder.\r\nPlease give a new or empty folder for the preview.",
                       path_};
    earlier_ = PreviewRecordFile::Read(path_);
    // The first entry in the way by name, so that the message is the same every time.
    std::string first, why;
    fs::directory_iterator entry(folderPath, error);
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const auto name = NativePath::ToUtf8(entry->path().filename());
        if ((earlier_ && name == PreviewRecordFile::kName) || (!first.empty() && first < name)) continue;
        if (auto reason = WhyInTheWay(*entry, name, earlier_, error)) {
            first = name;
            why = *std::move(reason);
        }
    }
    if (error) Fail("Cannot read the folder", path_, error);
    if (first.empty()) return std::nullopt;
    return Problem{"The folder \"" + path_ + "\" holds \"" + first + "\", " + why +
                       "\r\nPlease give a new or empty folder for the preview.",
                   path_};
}

void PreviewFolder::Create()
{
    std::vector<fs::path> missing;
    std::error_code error;
    for (auto folder = NativePath::FromUtf8(path_); !folder.empty() && !fs::exists(fs::symlink_status(folder, error));
         folder = folder.parent_path())
        missing.push_back(folder);
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        // One that appeared meanwhile is taken, but not removed again.
        if (fs::create_directory(*folder, error)) made_.push_back(NativePath::ToUtf8(*folder));
        else if (error) Fail("Cannot create the folder", NativePath::ToUtf8(*folder), error);
    }
}

void PreviewFolder::Record()
{
    PreviewRecord record;
    try {
        if (earlier_) {
            for (const auto& [name, file] : earlier_->files) {
                if (IsPreviewName(name)) continue;  // written anew
                const auto path = PathText::Join(path_, name);
                // One changed since is the user's now.
                if (PreviewRecordFile::FileAsItIs(path) != file) continue;
                std::error_code notRemoved;
                if (!fs::remove(NativePath::FromUtf8(path), notRemoved)) record.files.emplace(name, file);
            }
        }
        for (const auto name : kDesignPreviewFiles)
            if (const auto file = PreviewRecordFile::FileAsItIs(PathText::Join(path_, name)))
                record.files.emplace(name, *file);
        PreviewRecordFile::Write(path_, record);
    } catch (const FileError&) {
        // A preview left unrecorded would stand in the way of the next one.
        std::error_code ignored;
        for (const auto name : kDesignPreviewFiles)
            fs::remove(NativePath::FromUtf8(PathText::Join(path_, name)), ignored);
        throw;
    }
}

void PreviewFolder::RemoveMadeFolders()
{
    std::error_code ignored;
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder)
        fs::remove(NativePath::FromUtf8(*folder), ignored);
    made_.clear();
}

}  // namespace pictavelo
