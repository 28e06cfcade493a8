/*
 * Checks a finished album by loading it in a real browser. The crawl runs first: starting at the
 * home page it loads each linked page breadth first and stores its report, its address and the
 * files it refers to. The later steps read these collections, so they give sensible results only
 * after the crawl. Every step adds to one failure log and carries on, so a single broken page does
 * not hide the faults of the others.
 */
#include "AlbumChecker.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CoreText.h"
#include "NameCheck.h"
#include "PageChecks.h"
#include "PhotoTreeNames.h"
#include "ProbingPage.h"
#include "SlideShowCheck.h"
#include "StyleSheetRules.h"
#include "ThumbnailCheck.h"
#include "generator/PageVocabulary.h"

namespace albumcheck {

namespace {

using namespace std::chrono_literals;

// The pages refresh after 5 seconds; give the browser room beyond that.
constexpr auto kRefreshPatience = 15s;

// Decides which link targets are loaded as pages; a target with another ending, such as a photo,
// is only noted as reached.
bool IsPage(const QString& path)
{
    return path.endsWith(".htm", Qt::CaseInsensitive) || path.endsWith(".html", Qt::CaseInsensitive);
}

}  // namespace

AlbumChecker::AlbumChecker(ProbingPage& browser, const QString& homePagePath, AlbumExpectations expected)
    : browser_(browser), layout_(homePagePath), expected_(std::move(expected))
{
}

void AlbumChecker::Run()
{
    const auto styleSheetPath = layout_.StyleSheet();
    const auto styleSheet = StyleSheetRules::Read(styleSheetPath);
    // The run goes on without a style sheet: the failure is noted here, and the page checks
    // receive the empty result.
    if (!styleSheet) failures_.Add(layout_.Relative(styleSheetPath), "style sheet cannot be read");
    const PageChecks pageChecks(layout_, expected_, styleSheet, failures_);

    Crawl(pageChecks);
    SlideShowCheck slideShows(layout_, reports_, failures_);
    CheckRefreshesInBrowser(slideShows.Run());
    totals_.thumbnails = ThumbnailCheck(browser_, layout_, reports_, addresses_, expected_.thumbnails, failures_).Run();
    // Without a photo tree there are no names to compare with, so the cover photo is used only
    // together with it.
    if (expected_.photosFolder)
        NameCheck(layout_, reports_, failures_).Run(ReadPhotoTreeNames(*expected_.photosFolder, expected_.coverPhoto));
    CheckEveryFileReached();
    CheckPagesAreAscii();
}

// Each path enters queued together with queue and is never taken out of queued, so pages that link
// back to each other, as slides do, are loaded once and the loop ends.
void AlbumChecker::Crawl(const PageChecks& pageChecks)
{
    std::deque<QString> queue{layout_.HomePage()};
    QSet<QString> queued{layout_.HomePage()};
    // No page has linked to the home page yet, so its address is made from its path; every other
    // page gets the address of the first link found to it.
    addresses_.insert(layout_.HomePage(), QUrl::fromLocalFile(layout_.HomePage()));
    reachedFiles_.insert(layout_.HomePage());
    while (!queue.empty()) {
        const auto path = queue.front();
        queue.pop_front();
        const auto page = layout_.Relative(path);

        // Pages are loaded by the address they are linked by: a path made back into an
        // address would lose the bytes of a name that is no UTF-8.
        auto result = browser_.Probe(addresses_.value(path));
        ++totals_.pages;
        for (const auto& error : result.scriptErrors) failures_.Add(page, "script error", error);
        if (!result.report) {
            // A page without a report still counts as a page, but its links stay unknown, so files
            // that only it refers to can turn up later as unreachable too.
            failures_.Add(page, result.failure);
            continue;
        }
        const auto& report = reports_.emplace(path, std::move(*result.report)).first->second;
        pageChecks.Check(path, report);
        Count(report);

        for (const auto& reference : report.references) {
            const auto target = AlbumLayout::LocalPath(reference.url);
            // Every kind of reference counts as reaching its file, images and style sheets
            // included. An address that is no file URL adds an empty path, which matches no file.
            reachedFiles_.insert(target);
            const bool followed =
                reference.kind == PageReference::Kind::Link || reference.kind == PageReference::Kind::Refresh;
            // Only existing pages inside the album are followed. IsFile gets the address instead
            // of target, because target may have lost the bytes of a name that is no UTF-8.
            if (followed && layout_.Contains(target) && IsPage(target) && AlbumLayout::IsFile(reference.url) &&
                !queued.contains(target)) {
                queued.insert(target);
                // The path carries no fragment or query, so a link to page.htm#top and one to
                // page.htm are the same page and load the same address.
                addresses_.insert(target, reference.url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery));
                queue.push_back(target);
            }
        }
        if (report.background) reachedFiles_.insert(AlbumLayout::LocalPath(report.background->url));
    }
}

void AlbumChecker::Count(const PageReport& report)
{
    for (const auto& reference : report.references) {
        if (reference.kind == PageReference::Kind::Image) ++totals_.images;
        else ++totals_.links;
    }
    if (report.background && !report.background->url.isEmpty()) ++totals_.images;
}

// The refresh targets were read from the pages; here the browser itself follows the first
// one of every slide show, so that reading and browser cannot disagree unnoticed.
void AlbumChecker::CheckRefreshesInBrowser(const QStringList& slides)
{
    for (const auto& slide : slides) {
        const auto report = reports_.find(slide);
        if (report == reports_.end()) continue;
        const auto refreshes = report->second.ReferencesOf(PageReference::Kind::Refresh);
        if (refreshes.empty()) continue;
        // Paths are compared, not addresses, so a fragment or a different escaping of the same
        // file does not count as another place.
        const auto expected = AlbumLayout::LocalPath(refreshes.front()->url);
        const auto reached = browser_.FollowRefresh(addresses_.value(slide), kRefreshPatience);
        if (!reached)
            failures_.Add(layout_.Relative(slide), "the browser did not follow the refresh",
                          layout_.Relative(expected));
        else if (AlbumLayout::LocalPath(*reached) != expected)
            failures_.Add(layout_.Relative(slide), "the browser's refresh went elsewhere",
                          QStringLiteral("%1, the page names %2").arg(reached->toString(), layout_.Relative(expected)));
    }
}

void AlbumChecker::CheckEveryFileReached()
{
    namespace Folder = pictavelo::PageVocabulary::Folder;
    // Thumbnails is there only in an album made with them, but then like the others.
    std::vector<std::string_view> folders(Folder::kAll.begin(), Folder::kAll.end());
    folders.push_back(Folder::kThumbnails);
    for (const auto folder : folders) {
        // Bitmaps is left out: which icons a page needs depends on the photos.
        if (folder == Folder::kBitmaps) continue;
        // Lists the files directly in the folder, hidden ones too. A folder that does not exist
        // gives an empty list, so an album without thumbnails passes.
        const QDir directory(layout_.Folder() + '/' + FromCore(folder));
        for (const auto& file : directory.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            // Cleaned in the same way as the paths from LocalPath, since the set compares them as
            // text.
            const auto path = QDir::cleanPath(file.absoluteFilePath());
            if (!reachedFiles_.contains(path))
                failures_.Add(layout_.Relative(path), "file is not reachable from the home page");
        }
    }
}

// Pages carry no character set, so only ASCII reads the same in every browser and editor.
void AlbumChecker::CheckPagesAreAscii()
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(QFile::encodeName(layout_.Folder()).toStdString(), error), end;
         !error && entry != end; entry.increment(error)) {
        const auto extension = entry->path().extension();
        if (!entry->is_regular_file() || (extension != ".htm" && extension != ".css")) continue;
        std::ifstream file(entry->path(), std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // Where char is signed, the byte 0xE9 is -23 and would pass as ASCII without the cast; as
        // unsigned char it is 233, above 127. Only the first such byte of a file is reported, its
        // offset counted from 0.
        const auto beyond =
            std::find_if(content.begin(), content.end(), [](char c) { return (unsigned char)c > 0x7F; });
        if (beyond != content.end())
            failures_.Add(layout_.Relative(QFile::decodeName(entry->path().c_str())), "holds a byte beyond ASCII",
                          QStringLiteral("at offset %1").arg(beyond - content.begin()));
    }
}

}  // namespace albumcheck
