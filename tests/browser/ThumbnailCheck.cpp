#include "ThumbnailCheck.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "CoreText.h"
#include "ImageGrid.h"
#include "ProbingPage.h"
#include "generator/PageVocabulary.h"

namespace albumcheck {

namespace {

namespace Vocabulary = pictavelo::PageVocabulary;

// Small enough for a page of a hundred thumbnails to load at once from a CD or a server.
constexpr qint64 kThumbnailBytesAtMost = qint64{20} * 1024;
// A scaled width is rounded to whole pixels, by the album and by the browser.
constexpr double kWidthTolerance = 1;
// How far a thumbnail's grid colours may lie from its photo's, as a channel's mean difference
// out of 255: JPEG and downscaling keep them within a step or two, while a sample photo
// turned upside down moves them by 6 (a night sky over dark water) to 100.
constexpr double kLikenessAtMost = 4;

QString Size(int width, int height) { return QStringLiteral("%1x%2").arg(width).arg(height); }

// Whether the thumbnail's width is what its height makes of a picture of that shape.
bool ShapeFits(const ImageGrid& thumbnail, int width, int height)
{
    return std::abs(thumbnail.Width() - double(width) * thumbnail.Height() / height) <= kWidthTolerance;
}

}  // namespace

ThumbnailCheck::ThumbnailCheck(ProbingPage& browser, const AlbumLayout& layout,
                               const std::map<QString, PageReport>& reports, const QHash<QString, QUrl>& addresses,
                               bool thumbnailsExpected, FailureLog& failures)
    : browser_(browser),
      layout_(layout),
      reports_(reports),
      addresses_(addresses),
      thumbnailsExpected_(thumbnailsExpected),
      failures_(failures)
{
}

int ThumbnailCheck::Run()
{
    for (const auto& [path, report] : reports_)
        if (report.pageType == FromCore(Vocabulary::PageType::kThumbnails)) CheckPage(path, report);
    return checked_;
}

void ThumbnailCheck::CheckPage(const QString& pagePath, const PageReport& report)
{
    std::vector<Pair> pairs;
    for (const auto& cell : report.linkedImages)
        if (auto pair = CheckCell(layout_.Relative(pagePath), cell)) pairs.push_back(std::move(*pair));
    if (!pairs.empty()) CompareInBrowser(pagePath, pairs);
}

std::optional<ThumbnailCheck::Pair> ThumbnailCheck::CheckCell(const QString& page, const LinkedImage& cell)
{
    // The buttons lead elsewhere; a cell leading to a page that could not be read is reported apart.
    const auto photoPagePath = AlbumLayout::LocalPath(cell.link);
    const auto* photoPage = ReportOf(photoPagePath);
    if (!layout_.IsIn(photoPagePath, FromCore(Vocabulary::Folder::kPages)) || !photoPage || !photoPage->photo)
        return std::nullopt;
    const auto& photo = *photoPage->photo;
    const auto photoPath = AlbumLayout::LocalPath(photo.url);
    const auto imagePath = AlbumLayout::LocalPath(cell.url);
    const auto target = QStringLiteral("\"%1\", the photo page shows %2").arg(cell.raw, layout_.Relative(photoPath));
    const bool photoShown = photo.naturalWidth > 0;

    if (!layout_.IsIn(imagePath, FromCore(Vocabulary::Folder::kThumbnails))) {
        if (thumbnailsExpected_ && photoShown)
            failures_.Add(page, "thumbnail cell shows the whole photo instead of its thumbnail", target);
        else if (imagePath != photoPath)
            failures_.Add(page, "thumbnail cell shows another photo than the page it leads to", target);
        return std::nullopt;
    }
    if (!thumbnailsExpected_)
        failures_.Add(page, "thumbnail cell shows a thumbnail file, but the album was made without them", target);
    // The thumbnail bears the name the photo has in the album.
    if (QFileInfo(imagePath).fileName() != QFileInfo(photoPath).fileName()) {
        failures_.Add(page, "thumbnail cell shows the thumbnail of another photo than the page it leads to", target);
        return std::nullopt;
    }
    if (!AlbumLayout::IsFile(cell.url)) return std::nullopt;  // a missing image is reported apart
    ++checked_;
    const auto bytes = QFileInfo(imagePath).size();
    if (bytes > kThumbnailBytesAtMost)
        failures_.Add(layout_.Relative(imagePath), "thumbnail file is larger than 20 KB",
                      QStringLiteral("%1 bytes").arg(bytes));
    if (!photoShown) return std::nullopt;  // nothing to compare it with
    return Pair{imagePath, cell.url, photo.url};
}

void ThumbnailCheck::CompareInBrowser(const QString& pagePath, const std::vector<Pair>& pairs)
{
    std::vector<QUrl> images;
    for (const auto& pair : pairs) images.insert(images.end(), {pair.thumbnail, pair.photo});
    const auto readings = ImageGrid::Read(browser_, addresses_.value(pagePath), images);
    if (!readings) {
        failures_.Add(layout_.Relative(pagePath), "the browser could not read its thumbnails and photos");
        return;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto file = layout_.Relative(pairs[i].thumbnailPath);
        const auto& thumbnailReading = (*readings)[2 * i];
        const auto& photoReading = (*readings)[2 * i + 1];
        for (const auto* reading : {&thumbnailReading, &photoReading})
            if (!reading->error.isEmpty())
                failures_.Add(file, "the browser could not read the image back", reading->error);
        // An image that did not decode is reported with its page.
        if (!thumbnailReading.grid || !photoReading.grid) continue;
        const auto& thumbnail = *thumbnailReading.grid;
        const auto& photo = *photoReading.grid;
        const auto shown = QStringLiteral("%1, the browser shows the photo at %2")
                               .arg(Size(thumbnail.Width(), thumbnail.Height()), Size(photo.Width(), photo.Height()));

        if (!ShapeFits(thumbnail, photo.Width(), photo.Height())) {
            const bool sideways = ShapeFits(thumbnail, photo.Height(), photo.Width());
            failures_.Add(
                file, sideways ? "thumbnail is turned sideways" : "thumbnail has another shape than its photo", shown);
            continue;
        }
        const auto expectedHeight = std::min(Vocabulary::kThumbnailHeight, photo.Height());
        if (thumbnail.Height() != expectedHeight) {
            failures_.Add(file, QStringLiteral("thumbnail is not %1 pixels high").arg(expectedHeight), shown);
            continue;
        }
        const auto difference = thumbnail.DifferenceFrom(photo);
        if (difference <= kLikenessAtMost) continue;
        const auto upsideDown = thumbnail.DifferenceFrom(photo.TurnedHalf());
        const auto differences =
            QStringLiteral("colours differ from the photo's by %1, from the photo upside down by %2")
                .arg(difference, 0, 'f', 1)
                .arg(upsideDown, 0, 'f', 1);
        failures_.Add(file,
                      upsideDown <= kLikenessAtMost ? "thumbnail is upside down"
                                                    : "thumbnail does not show its photo as the browser does",
                      differences);
    }
}

const PageReport* ThumbnailCheck::ReportOf(const QString& path) const
{
    const auto report = reports_.find(path);
    return report == reports_.end() ? nullptr : &report->second;
}

}  // namespace albumcheck
