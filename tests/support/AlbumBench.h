#pragma once

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "settings/AlbumSettings.h"

namespace pictavelo::test {

// A photo tree of one section, "Holiday", with a photo larger than any screen (Beach, of the
// size given), a small one (Hills) and small ones of the names given, and its album made by
// the core's Create Album in a folder of the given name beside the tree.
class AlbumBench {
public:
    explicit AlbumBench(const QString& albumFolder = "album", const QStringList& morePhotos = {},
                        QSize beachSize = {2400, 1800});

    QString Photos() const;
    QString Page(const QString& relative) const;
    // The album's files that differ from what Create Album wrote, and files it did not write;
    // the album's record aside, which the editor's Save keeps current.
    QStringList Changed() const;
    // Makes the album again, as Create Album does with the same settings.
    bool CreateAgain();

    QTemporaryDir temp;
    AlbumSettings settings;
    QString album;
    QMap<QString, QByteArray> asMade;
    QMap<QString, QByteArray> photoTree;
};

}  // namespace pictavelo::test
