#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pictavelo::test {

// A photo tree of one section, "Holiday", with a photo larger than any screen (Beach), a
// small one (Hills) and small ones of the names given, and its album made by the core's
// Create Album in a folder of the given name beside the tree.
class AlbumBench {
public:
    explicit AlbumBench(const QString& albumFolder = "album", const QStringList& morePhotos = {});

    QString Photos() const;
    QString Page(const QString& relative) const;
    // The album's files that differ from what Create Album wrote, and files it did not write.
    QStringList Changed() const;

    QTemporaryDir temp;
    QString album;
    QMap<QString, QByteArray> asMade;
    QMap<QString, QByteArray> photoTree;
};

}  // namespace pictavelo::test
