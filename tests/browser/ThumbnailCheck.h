#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

#include <map>
#include <optional>
#include <vector>

#include "AlbumLayout.h"
#include "FailureLog.h"
#include "PageReport.h"

namespace albumcheck {

class ProbingPage;

// Checks each cell of the thumbnail pages against the photo page it leads to. A cell shows a
// thumbnail from the Thumbnails folder when the album was made with them and the browser can
// show the photo, else the photo itself. A thumbnail bears the photo's name, shows what the
// browser shows for the photo (turned by its EXIF orientation), has its shape, is 140 pixels
// high or as high as a lower photo, and is small.
class ThumbnailCheck {
public:
    // addresses: by page path, the address the pages link it by.
    ThumbnailCheck(ProbingPage& browser, const AlbumLayout& layout, const std::map<QString, PageReport>& reports,
                   const QHash<QString, QUrl>& addresses, bool thumbnailsExpected, FailureLog& failures);

    // Gives the number of cells whose thumbnail file was checked.
    int Run();

private:
    // A thumbnail file and the photo its cell leads to, to be read in the browser.
    struct Pair {
        QString thumbnailPath;
        QUrl thumbnail;
        QUrl photo;
    };

    void CheckPage(const QString& pagePath, const PageReport& report);
    // Checks what the page and the file tell; gives the pair to compare when there is one.
    std::optional<Pair> CheckCell(const QString& page, const LinkedImage& cell);
    void CompareInBrowser(const QString& pagePath, const std::vector<Pair>& pairs);
    const PageReport* ReportOf(const QString& path) const;

    ProbingPage& browser_;
    const AlbumLayout& layout_;
    const std::map<QString, PageReport>& reports_;
    const QHash<QString, QUrl>& addresses_;
    bool thumbnailsExpected_;
    FailureLog& failures_;
    int checked_ = 0;
};

}  // namespace albumcheck
