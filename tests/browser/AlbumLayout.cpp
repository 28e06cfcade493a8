/*
 * Brings file paths and browser addresses into one clean spelling, so that the checks can compare
 * them as plain text.
 */
#include "AlbumLayout.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>

#include "CoreText.h"
#include "generator/PageVocabulary.h"

namespace albumcheck {

AlbumLayout::AlbumLayout(const QString& homePagePath)
{
    const QFileInfo home(homePagePath);
    // A home page that does not exist has no canonical path; its cleaned absolute path is used
    // then.
    homePage_ =
        home.canonicalFilePath().isEmpty() ? QDir::cleanPath(home.absoluteFilePath()) : home.canonicalFilePath();
    folder_ = QFileInfo(homePage_).path();
}

QString AlbumLayout::StyleSheet() const
{
    namespace Vocabulary = pictavelo::PageVocabulary;
    return folder_ + '/' + FromCore(Vocabulary::Folder::kStyles) + '/' + FromCore(Vocabulary::kStyleSheet);
}

// The slash keeps a sibling out: /a/album2/x.htm does not lie in /a/album.
bool AlbumLayout::Contains(const QString& path) const { return path.startsWith(folder_ + '/'); }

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

bool AlbumLayout::IsFile(const QUrl& url)
{
    if (!url.isLocalFile()) return false;
    // A fully encoded path is plain ASCII, so Latin-1 loses nothing, and %E9 becomes the single
    // byte 0xE9.
    const auto bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(bytes.toStdString()), error);
}

}  // namespace albumcheck
