#include "preview/ShowDesignPreview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/FileError.h"
#include "platform/FolderLock.h"
#include "platform/NativePath.h"
#include "platform/PathText.h"
#include "preview/DesignPreview.h"
#include "preview/Preview.h"
#include "preview/PreviewLeftovers.h"
#include "preview/PreviewRecord.h"

namespace pictavelo {

namespace {

constexpr char kNotShown[] = "The preview could not be shown.\r\n";

QString TempFolder()
{
    const auto temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

std::filesystem::path LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Records what the preview wrote into its folder, so that a start after a kill can prove the
// folder left over its own.
void RecordFolder(const std::filesystem::path& folder)
{
    const auto folderText = NativePath::ToUtf8(folder);
    PreviewRecord record;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const auto name = NativePath::ToUtf8(entry->path().filename());
        if (const auto file = PreviewRecordFile::FileAsItIs(PathText::Join(folderText, name)))
            record.files.emplace(name, *file);
    }
    if (error) throw FileError("Cannot read the folder", folderText, error.message());
    PreviewRecordFile::Write(folderText, record);
}

}  // namespace

void ShowDesignPreview(const AlbumSettings& settings, const std::string& programFolder, UserMessages& messages,
                       DialogRunner& dialogRunner, QWidget* owner)
{
    const auto tempFolder = TempFolder();
    // Private to this preview (only its owner may enter it): no file of another program is
    // replaced, and nobody can put a link where the page is written.
    QTemporaryDir folder(QDir(tempFolder)
                             .filePath(QString::fromLatin1(PreviewLeftovers::kFolderPrefix.data(),
                                                           qsizetype(PreviewLeftovers::kFolderPrefix.size())) +
                                       "XXXXXX"));
    if (!folder.isValid()) {
        messages.Show(
            {.text = kNotShown +
                     ("Cannot make a folder in \"" + tempFolder + "\": " + folder.errorString()).toStdString()});
        return;
    }
    std::filesystem::path page;
    std::optional<FolderLock> held;
    try {
        // Held while the preview shows: the folder is in use.
        held.emplace(NativePath::ToUtf8(LocalPath(folder.path())));
        page = WriteDesignPreview(settings, programFolder, LocalPath(folder.path()));
        RecordFolder(LocalPath(folder.path()));
    } catch (const FileError& error) {
        messages.Show({.text = kNotShown + std::string(error.what())});
        return;
    }
    Preview preview(page, owner);
    dialogRunner.Run(preview);
}

void RemoveLeftoverPreviews() { PreviewLeftovers::Remove(NativePath::ToUtf8(LocalPath(TempFolder()))); }

}  // namespace pictavelo
