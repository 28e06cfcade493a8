#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>

#include "AlbumExpectations.h"
#include "AlbumLayout.h"
#include "FailureLog.h"
#include "PageReport.h"

namespace albumcheck {

class PageChecks;
class ProbingPage;

// Walks an album in the browser from its home page, visiting every page it links to once,
// and checks each page, each section's slide show, the names the pages show, that every
// generated file is reached and that every page and the style sheet are pure ASCII.
class AlbumChecker {
public:
    struct Totals {
        int pages = 0;
        int links = 0;       // links, refresh targets, style sheets and sounds
        int images = 0;      // images and photo backgrounds
        int thumbnails = 0;  // thumbnail files of thumbnail pages' cells
    };

    AlbumChecker(ProbingPage& browser, const QString& homePagePath, AlbumExpectations expected);

    void Run();

    const FailureLog& Failures() const { return failures_; }
    const Totals& Counted() const { return totals_; }

private:
    void Crawl(const PageChecks& pageChecks);
    void Count(const PageReport& report);
    void CheckRefreshesInBrowser(const QStringList& slides);
    void CheckEveryFileReached();
    void CheckPagesAreAscii();

    ProbingPage& browser_;
    AlbumLayout layout_;
    AlbumExpectations expected_;
    FailureLog failures_;
    Totals totals_;
    std::map<QString, PageReport> reports_;  // by page path
    QHash<QString, QUrl> addresses_;         // by page path: the address the pages link it by
    QSet<QString> reachedFiles_;
};

}  // namespace albumcheck
