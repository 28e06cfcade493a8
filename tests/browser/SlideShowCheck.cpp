/*
 * Follows the links between already loaded page reports, section by section, and logs where they
 * disagree. Run starts at the home page and passes each section's list page to CheckSection, which
 * takes the photo entries from it as the order that the thumbnail pages, photo pages and slide
 * show are measured against. Pages are looked up by local path in the shared reports, so nothing
 * is loaded here. Faults go to the failure log, and the return values carry only the first slides.
 */
#include "SlideShowCheck.h"

#include <QSet>

#include "CoreText.h"
#include "generator/PageVocabulary.h"

namespace albumcheck {

namespace {

namespace Vocabulary = pictavelo::PageVocabulary;

bool IsSlideShowPage(const QString& path) { return Vocabulary::IsSlideShowPage(path.toStdString()); }

}  // namespace

// Keeps references only: layout, reports and failures must outlive this object.
SlideShowCheck::SlideShowCheck(const AlbumLayout& layout, const std::map<QString, PageReport>& reports,
                               FailureLog& failures)
    : layout_(layout), reports_(reports), failures_(failures)
{
}

QStringList SlideShowCheck::Run()
{
    const auto* home = ReportOf(layout_.HomePage());
    if (!home) return {};
    QStringList firstSlides;
    for (const auto& target : LinkTargets(*home, PageReference::Kind::Link)) {
        // Links from the home page into the sections folder are taken as list pages; its other
        // links are passed over.
        if (!layout_.IsIn(target, FromCore(Vocabulary::Folder::kSections))) continue;
        const auto firstSlide = CheckSection(target);
        if (!firstSlide.isEmpty()) firstSlides << firstSlide;
    }
    return firstSlides;
}

// Gives the path of the section's first slide, or an empty string when there is no way into the
// chain. Faults found along the chain do not empty the result.
QString SlideShowCheck::CheckSection(const QString& listPage)
{
    const auto* list = ReportOf(listPage);
    if (!list) return {};
    const auto entries = PhotoEntries(*list);
    if (entries.empty()) {
        failures_.Add(Relative(listPage), "section lists no photo");
        return {};
    }
    CheckThumbnails(listPage, *list, entries);
    CheckPhotoTitles(entries);
    CheckNeighbourLinks(entries);

    // The slide show is entered from the first entry's photo page, through its first link to a
    // slide-show page.
    const auto* firstPhoto = ReportOf(entries.front().page);
    if (!firstPhoto) return {};
    for (const auto& target : LinkTargets(*firstPhoto, PageReference::Kind::Link)) {
        if (IsSlideShowPage(target)) {
            WalkChain(listPage, target, entries);
            return target;
        }
    }
    failures_.Add(Relative(entries.front().page), "photo page has no Start Slide Show link");
    return {};
}

// Keeps page order and repeated links, since callers compare the entries by position.
std::vector<SlideShowCheck::Entry> SlideShowCheck::PhotoEntries(const PageReport& sectionPage) const
{
    std::vector<Entry> entries;
    for (const auto* link : sectionPage.ReferencesOf(PageReference::Kind::Link)) {
        const auto target = AlbumLayout::LocalPath(link->url);
        if (layout_.IsIn(target, FromCore(Vocabulary::Folder::kPages))) entries.push_back({target, link->text});
    }
    return entries;
}

void SlideShowCheck::CheckThumbnails(const QString& listPage, const PageReport& list, const std::vector<Entry>& entries)
{
    for (const auto& target : LinkTargets(list, PageReference::Kind::Link)) {
        // A list page's links to other pages in the sections folder are taken as its thumbnail
        // pages. The link to itself is left out, as it would only be compared with itself.
        if (!layout_.IsIn(target, FromCore(Vocabulary::Folder::kSections)) || target == listPage) continue;
        const auto* thumbnails = ReportOf(target);
        if (!thumbnails) continue;
        const auto thumbnailEntries = PhotoEntries(*thumbnails);
        QStringList listed, shown;
        for (const auto& entry : entries) listed << Relative(entry.page);
        for (const auto& entry : thumbnailEntries) shown << Relative(entry.page);
        // List equality covers order and number as well: the same photos in another order, or one
        // linked twice, count as different.
        if (listed != shown)
            failures_.Add(Relative(target), "thumbnail page shows other photos than the list page",
                          QStringLiteral("[%1], list page: [%2]").arg(shown.join(", "), listed.join(", ")));
    }
}

void SlideShowCheck::CheckPhotoTitles(const std::vector<Entry>& entries)
{
    for (const auto& entry : entries) {
        const auto* photoPage = ReportOf(entry.page);
        if (!photoPage) continue;
        const auto shownTitle = photoPage->photoName.value_or(QString()).trimmed();
        if (shownTitle != entry.text)
            failures_.Add(Relative(entry.page), "photo title differs from its list entry",
                          QStringLiteral("\"%1\", list page: \"%2\"").arg(shownTitle, entry.text));
    }
}

// Previous and Next are a photo page's only links to other photo pages.
void SlideShowCheck::CheckNeighbourLinks(const std::vector<Entry>& entries)
{
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const auto* photoPage = ReportOf(entries[position].page);
        if (!photoPage) continue;
        // For entries A, B, C the expected links are [B] on A's page, [A, C] on B's and [B] on
        // C's; a lone photo expects none. Previous must therefore come before Next in the page.
        QStringList expected, linked;
        if (position > 0) expected << Relative(entries[position - 1].page);
        if (position + 1 < entries.size()) expected << Relative(entries[position + 1].page);
        for (const auto& target : LinkTargets(*photoPage, PageReference::Kind::Link))
            if (layout_.IsIn(target, FromCore(Vocabulary::Folder::kPages)) && !IsSlideShowPage(target))
                linked << Relative(target);
        if (linked != expected)
            failures_.Add(Relative(entries[position].page),
                          "Previous and Next do not lead to the neighbours in the list",
                          QStringLiteral("[%1], expected [%2]").arg(linked.join(", "), expected.join(", ")));
    }
}

// Expects one slide per entry, each leading to the next by its refresh target. With three entries
// the loop visits slides 1, 2 and 3, and the third one's target must be the home page. Faults that
// leave the next slide known are logged and the walk goes on; the others end it.
void SlideShowCheck::WalkChain(const QString& listPage, const QString& firstSlide, const std::vector<Entry>& entries)
{
    const auto section = Relative(listPage);
    QSet<QString> seen;
    auto slide = firstSlide;
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const auto& photoPagePath = entries[position].page;
        const auto step = QStringLiteral("slide %1 of %2 of %3").arg(position + 1).arg(entries.size()).arg(section);
        // Tested before the slide's report is read, so a short chain is named as such. If the
        // first of three slides leads home, this is met at position 1 and reads "after 1 of 3
        // photos".
        if (slide == layout_.HomePage()) {
            failures_.Add(section, "slide show returns home early",
                          QStringLiteral("after %1 of %2 photos").arg(position).arg(entries.size()));
            return;
        }
        // Catches a return to an earlier slide while entries remain. If the last slide leads back
        // to an earlier one, the loop is already over and the home page check at the end reports
        // it.
        if (seen.contains(slide)) {
            failures_.Add(Relative(slide), "slide show loops back to this page", step);
            return;
        }
        seen.insert(slide);

        const auto* slidePage = ReportOf(slide);
        if (!slidePage) {
            failures_.Add(section, "slide show leads to a page that could not be read", Relative(slide));
            return;
        }
        if (slidePage->pageType != FromCore(Vocabulary::PageType::kSlideShow))
            failures_.Add(Relative(slide), "slide show passes through a page that is no slide-show page", step);
        // Without a report for the photo page only these two comparisons are left out; the chain
        // itself does not depend on it.
        if (const auto* photoPage = ReportOf(photoPagePath)) {
            if (PhotoOf(*slidePage) != PhotoOf(*photoPage))
                failures_.Add(Relative(slide), "slide shows another photo than the list page's entry",
                              QStringLiteral("%1 shows %2, entry %3 shows %4")
                                  .arg(step, PhotoOf(*slidePage), Relative(photoPagePath), PhotoOf(*photoPage)));
            if (!LinkTargets(*photoPage, PageReference::Kind::Link).contains(slide))
                failures_.Add(Relative(photoPagePath), "Start Slide Show does not open this photo's slide",
                              Relative(slide));
        }
        if (!LinkTargets(*slidePage, PageReference::Kind::Link).contains(photoPagePath))
            failures_.Add(Relative(slide), "slide has no way back to its photo page", Relative(photoPagePath));

        const auto next = LinkTargets(*slidePage, PageReference::Kind::Refresh);
        if (next.isEmpty()) {
            failures_.Add(Relative(slide), "slide has no refresh target", step);
            return;
        }
        // Only the first refresh target is followed.
        slide = next.front();
    }
    if (slide != layout_.HomePage())
        failures_.Add(section, "last slide does not return to the home page", Relative(slide));
}

// The pointer leads into the caller's map, so it holds only while that entry stays there. Null
// means that no report is stored under this exact path.
const PageReport* SlideShowCheck::ReportOf(const QString& path) const
{
    const auto report = reports_.find(path);
    return report == reports_.end() ? nullptr : &report->second;
}

QStringList SlideShowCheck::LinkTargets(const PageReport& report, PageReference::Kind kind) const
{
    QStringList targets;
    for (const auto* reference : report.ReferencesOf(kind)) targets << AlbumLayout::LocalPath(reference->url);
    return targets;
}

// The fixed text for a missing photo lets callers compare and print the result without a separate
// case; a page with a photo and one without then differ.
QString SlideShowCheck::PhotoOf(const PageReport& report) const
{
    return report.photo ? Relative(AlbumLayout::LocalPath(report.photo->url)) : QStringLiteral("no photo");
}

}  // namespace albumcheck
