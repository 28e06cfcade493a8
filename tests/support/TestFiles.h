#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Small files for tests: photo trees, tips and help pages.
namespace pictavelo::test::TestFiles {

// Writes bytes to path, making the folders on the way.
void Write(const QString& path, const QByteArray& bytes);

QByteArray Read(const QString& path);

// Every file below folder, by its path relative to folder.
QMap<QString, QByteArray> FilesUnder(const QString& folder);

// The name of the album's record in its folder, which names the album's own folder and times:
// two albums alike but for where and when they were made differ there alone.
QString AlbumRecordName();

}  // namespace pictavelo::test::TestFiles
