#include "AlbumLayout.h"

#include <QDir>
#include <QFileInfo>

namespace albumcheck {

AlbumLayout::AlbumLayout(const QString& homePagePath)
{
    const QFileInfo home(homePagePath);
    homePage_ = home.canonicalFilePath().isEmpty() ? QDir::cleanPath(home.absoluteFilePath()) : home.canonicalFilePath();
    folder_ = QFileInfo(homePage_).path();
}

bool AlbumLayout::Contains(const QString& path) const
{
    return path.startsWith(folder_ + '/');
}

bool AlbumLayout::IsIn(const QString& path, const QString& subfolder) const
{
    return QFileInfo(path).path() == folder_ + '/' + subfolder;
}

QString AlbumLayout::Relative(const QString& path) const
{
    return Contains(path) ? path.mid(folder_.size() + 1) : path;
}

QString AlbumLayout::LocalPath(const QUrl& url)
{
    return url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : QString();
}

}  // namespace albumcheck
