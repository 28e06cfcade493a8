/*
 * Writes and reads whole files and takes a folder's contents as a map from relative path to bytes,
 * which can be compared with a later one. Write ends the program when it fails, while Read gives
 * empty bytes for a file it can't open.
 */
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "generator/AlbumRecord.h"

namespace pictavelo::test::TestFiles {

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QMap<QString, QByteArray> FilesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    // Without QDir::Hidden, a stray dot file would go unnoticed.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const auto path = entries.next();
        files.insert(root.relativeFilePath(path), Read(path));
    }
    return files;
}

QString AlbumRecordName()
{
    // The length goes along, so kName needs no closing null.
    return QString::fromUtf8(AlbumRecordFile::kName.data(), qsizetype(AlbumRecordFile::kName.size()));
}

}  // namespace pictavelo::test::TestFiles
