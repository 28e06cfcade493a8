#include "preview/ShowDesignPreview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileError.h"
#include "preview/DesignPreview.h"
#include "preview/Preview.h"

namespace pictavelo {

namespace {

constexpr char kNotShown[] = "The preview could not be shown.\r\n";

QString TempFolder()
{
    const auto temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

std::filesystem::path LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void ShowDesignPreview(const AlbumSettings& settings, const std::string& programFolder, UserMessages& messages,
                       DialogRunner& dialogRunner, QWidget* owner)
{
    const auto tempFolder = TempFolder();
    // Private to this preview (only its owner may enter it): no file of another program is
    // replaced, and nobody can put a link where the page is written.
    QTemporaryDir folder(QDir(tempFolder).filePath("pictavelo-preview-XXXXXX"));
    if (!folder.isValid()) {
        messages.Show(
            {.text = kNotShown +
                     ("Cannot make a folder in \"" + tempFolder + "\": " + folder.errorString()).toStdString()});
        return;
    }
    std::filesystem::path page;
    try {
        page = WriteDesignPreview(settings, programFolder, LocalPath(folder.path()));
    } catch (const FileError& error) {
        messages.Show({.text = kNotShown + std::string(error.what())});
        return;
    }
    Preview preview(page, owner);
    dialogRunner.Run(preview);
}

}  // namespace pictavelo
