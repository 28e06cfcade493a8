#include "cli/PreviewFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FileError.h"
#include "platform/NativePath.h"
#include "preview/DesignPreview.h"

namespace pictavelo {

namespace fs = std::filesystem;

namespace {

bool IsPreviewFile(const fs::directory_entry& entry, std::error_code& error)
{
    const auto name = NativePath::ToUtf8(entry.path().filename());
    return std::find(kDesignPreviewFiles.begin(), kDesignPreviewFiles.end(), name) != kDesignPreviewFiles.end() &&
           !fs::is_directory(entry.symlink_status(error));
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, const std::error_code& error)
{
    throw FileError(what, path, error.message());
}

}  // namespace

std::optional<Problem> PreviewFolder::Refusal() const
{
    std::error_code error;
    const auto folderPath = NativePath::FromUtf8(path_);
    const auto status = fs::status(folderPath, error);
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (error) Fail("Cannot read the folder", path_, error);
    if (!fs::is_directory(status))
        return Problem{"\"" + path_ + "\" is not a folder.\r\nPlease give a new or empty folder for the preview.",
                       path_};
    // The first stranger by name, so that the message is the same every time.
    std::string stranger;
    fs::directory_iterator entry(folderPath, error);
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const auto name = NativePath::ToUtf8(entry->path().filename());
        if (!IsPreviewFile(*entry, error) && (stranger.empty() || name < stranger)) stranger = name;
    }
    if (error) Fail("Cannot read the folder", path_, error);
    if (stranger.empty()) return std::nullopt;
    return Problem{
        "The folder \"" + path_ + "\" holds \"" + stranger +
            "\", which is not part of a design preview.\r\nPlease give a new or empty folder for the preview.",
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

void PreviewFolder::RemoveMadeFolders()
{
    std::error_code ignored;
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder)
        fs::remove(NativePath::FromUtf8(*folder), ignored);
    made_.clear();
}

}  // namespace pictavelo
