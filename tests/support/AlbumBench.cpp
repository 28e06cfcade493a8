/*
 * Builds a photo tree and an album from it in a temporary folder, then tells which album files
 * differ from the first making. The constructor writes the photos, fills in the settings and runs
 * Create Album through CreateAgain, and only then takes the snapshot in asMade that Changed
 * compares the folder with. A photo that can't be written or an album that isn't made ends the
 * program through qFatal.
 */
#include "AlbumBench.h"

#include <QDir>
#include <QImage>

#include "ScriptedMessages.h"
#include "TestFiles.h"
#include "generator/CreateAlbumCommand.h"

namespace pictavelo::test {

namespace {

class NoProgress final : public ProgressReporter {
public:
    void ShowProgressDisplay() override {}
    void Report(const WalkProgress&) override {}
    void HideProgressDisplay() override {}
};

void MakePhoto(const QString& path, int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "JPG")) qFatal("Cannot write a photo");
}

}  // namespace

AlbumBench::AlbumBench(const QString& albumFolder, const QStringList& morePhotos, QSize beachSize)
{
    MakePhoto(Photos() + "/Holiday/Beach.jpg", beachSize.width(), beachSize.height(), Qt::darkCyan);
    MakePhoto(Photos() + "/Holiday/Hills.jpg", 320, 240, Qt::darkGreen);
    for (const auto& name : morePhotos) MakePhoto(Photos() + "/Holiday/" + name + ".jpg", 320, 240, Qt::darkYellow);
    // Taken before Create Album runs, so a test can tell whether the photos were touched
    // afterwards.
    photoTree = TestFiles::FilesUnder(Photos());
    settings.AlbumTitle = "Our Holiday";
    settings.PhotosFolder = Photos().toStdString();
    settings.SetAlbumPath(QDir(temp.path()).filePath(albumFolder + "/album.htm").toStdString());
    settings.Design.Font = "Sans-serif";
    if (!CreateAgain()) qFatal("The test's album was not made");
    // Cuts the last part off the path: ".../album/album.htm" leaves ".../album".
    album = QString::fromStdString(settings.AlbumPath()).section('/', 0, -2);
    asMade = TestFiles::FilesUnder(album);
}

bool AlbumBench::CreateAgain()
{
    ScriptedMessages quiet;
    NoProgress progress;
    const auto result = CreateAlbumCommand(quiet, progress, PICTAVELO_PROGRAM_FOLDER).Run(settings);
    return result.outcome == CreateAlbumResult::Outcome::Created;
}

QString AlbumBench::Photos() const { return QDir(temp.path()).filePath("photos"); }

QString AlbumBench::Page(const QString& relative) const { return album + "/" + relative; }

QStringList AlbumBench::Changed() const
{
    QStringList changed;
    auto now = TestFiles::FilesUnder(album);
    const auto record = TestFiles::AlbumRecordName();
    now.remove(record);
    // The map goes in key order, so "Pages/Beach$H.htm" is listed before "Pages/Beach.htm" ('$'
    // sorts before '.').
    for (auto file = now.begin(); file != now.end(); ++file)
        if (asMade.value(file.key()) != file.value()) changed << file.key();
    // Files that are gone come after all the others, whatever their names.
    for (const auto& gone : asMade.keys())
        if (!now.contains(gone) && gone != record) changed << gone;
    return changed;
}

}  // namespace pictavelo::test
