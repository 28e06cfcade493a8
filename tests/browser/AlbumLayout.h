#pragma once

#include <QString>
#include <QUrl>

namespace albumcheck {

// Where an album's files lie: the home page, its folder and the fixed sub-folders.
class AlbumLayout {
public:
    explicit AlbumLayout(const QString& homePagePath);

    const QString& HomePage() const { return homePage_; }
    const QString& Folder() const { return folder_; }
    QString StyleSheet() const;

    bool Contains(const QString& path) const;
    // True when path is a file directly inside the album's sub-folder of that name.
    bool IsIn(const QString& path, const QString& subfolder) const;
    // Paths in messages are given from the album folder, which is what a reader knows.
    QString Relative(const QString& path) const;

    // The local file a browser address stands for; empty for anything but a file URL. A
    // name whose bytes are no UTF-8 shows them as U+FFFD here, so this path names the file
    // for messages and comparisons; IsFile looks at the bytes themselves.
    static QString LocalPath(const QUrl& url);
    // Whether the address is a file URL of an existing file, its name taken byte for byte.
    static bool IsFile(const QUrl& url);

private:
    QString homePage_;
    QString folder_;
};

}  // namespace albumcheck
