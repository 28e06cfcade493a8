#include "preview/PreviewLeftovers.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/FileError.h"
#include "platform/FolderLock.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"
#include "preview/PreviewRecord.h"

namespace fs = std::filesystem;

namespace pictavelo::PreviewLeftovers {

namespace {

// Whether the folder holds only its record and the recorded files, each as it was written.
bool HoldsOnlyWhatItsPreviewWrote(const std::string& folder, const PreviewRecord& record)
{
    std::error_code error;
    for (fs::directory_iterator entry(NativePath::FromUtf8(folder), error), end; entry != end; entry.increment(error)) {
        const auto name = NativePath::ToUtf8(entry->path().filename());
        if (name == PreviewRecordFile::kName) continue;
        const auto recorded = record.files.find(name);
        if (recorded == record.files.end() ||
            PreviewRecordFile::FileAsItIs(PathText::Join(folder, name)) != recorded->second)
            return false;
    }
    return !error;
}

void RemoveIfLeftOver(const std::string& folder)
{
    // The program that showed the preview holds its folder until it closes it; the system lets
    // go of a killed program's hold.
    const FolderLock lock(folder);
    if (!lock.Held()) return;
    const auto record = PreviewRecordFile::Read(folder);
    if (!record || !HoldsOnlyWhatItsPreviewWrote(folder, *record)) return;
    std::error_code ignored;
    for (const auto& [name, file] : record->files)
        fs::remove(NativePath::FromUtf8(PathText::Join(folder, name)), ignored);
    fs::remove(NativePath::FromUtf8(PathText::Join(folder, PreviewRecordFile::kName)), ignored);
    fs::remove(NativePath::FromUtf8(folder), ignored);  // only once it is empty
}

}  // namespace

void Remove(const std::string& tempFolder)
{
    std::error_code error;
    for (fs::directory_iterator entry(NativePath::FromUtf8(tempFolder), error), end; entry != end;
         entry.increment(error)) {
        // A link is not followed: what it leads to is not the preview's.
        if (!entry->path().filename().string().starts_with(kFolderPrefix) || !entry->is_directory(error) ||
            entry->is_symlink(error))
            continue;
        try {
            RemoveIfLeftOver(NativePath::ToUtf8(entry->path()));
        } catch (const FileError&) {
            // A folder that can't be read or held is not known to be a leftover.
        }
    }
}

}  // namespace pictavelo::PreviewLeftovers
