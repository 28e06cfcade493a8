/*
 * Follows the album's links from the home page and compares the names met on the way with the
 * expected sections. Run hands a section's list page to CheckSection, which goes on to the pages
 * linked from it, and CheckHeading compares the heading of every page so reached. Pages are looked
 * up in the reports already gathered, and one without a report is passed over here without a
 * failure.
 */
#include "NameCheck.h"

#include <QStringList>

#include "CoreText.h"
#include "generator/PageVocabulary.h"

namespace albumcheck {

namespace {

namespace Folder = pictavelo::PageVocabulary::Folder;

QString Listed(const QStringList& names) { return '[' + names.join(", ") + ']'; }

// Link texts reach the checker trimmed.
QStringList Trimmed(const QStringList& names)
{
    // A folder named " Trip" has the link text "Trip", so the expected names must lose their outer
    // spaces too before the two are compared.
    QStringList trimmed;
    for (const auto& name : names) trimmed << name.trimmed();
    return trimmed;
}

}  // namespace

NameCheck::NameCheck(const AlbumLayout& layout, const std::map<QString, PageReport>& reports, FailureLog& failures)
    : layout_(layout), reports_(reports), failures_(failures)
{
}

void NameCheck::Run(const std::vector<ExpectedSection>& expected)
{
    const auto* home = ReportOf(layout_.HomePage());
    if (!home) return;
    QStringList names, shown;
    for (const auto& section : expected) names << section.name;
    const auto trimmedNames = Trimmed(names);
    for (const auto* link : home->ReferencesOf(PageReference::Kind::Link)) {
        const auto target = AlbumLayout::LocalPath(link->url);
        // Links to other places do not count as shown sections.
        if (!layout_.IsIn(target, FromCore(Folder::kSections))) continue;
        shown << link->text;
        // A section shown under a wrong name is reported once, below; its pages are not
        // held against another section's names.
        const auto slot = trimmedNames.indexOf(link->text);
        if (slot >= 0) CheckSection(target, expected[std::size_t(slot)]);
    }
    // The lists must agree in order and number too: B, A fails against A, B.
    if (shown != trimmedNames)
        failures_.Add(layout_.Relative(layout_.HomePage()), "sections differ from the folders of the photo tree",
                      QStringLiteral("%1, expected %2").arg(Listed(shown), Listed(names)));
}

void NameCheck::CheckSection(const QString& listPage, const ExpectedSection& expected)
{
    const auto* list = ReportOf(listPage);
    if (!list) return;
    CheckHeading(listPage, expected);
    QStringList titles;
    for (const auto* link : list->ReferencesOf(PageReference::Kind::Link)) {
        const auto target = AlbumLayout::LocalPath(link->url);
        // A link from the list to itself is left out, as its heading was checked above.
        if (layout_.IsIn(target, FromCore(Folder::kSections)) && target != listPage) {
            CheckHeading(target, expected);  // the thumbnail page
        } else if (layout_.IsIn(target, FromCore(Folder::kPages))) {
            titles << link->text;
            CheckHeading(target, expected);
        }
    }
    // Titles were gathered in link order, so a photo that is missing, repeated or out of place
    // also fails here.
    if (titles != Trimmed(expected.photoTitles))
        failures_.Add(layout_.Relative(listPage), "photo titles differ from the names of the photo files",
                      QStringLiteral("%1, expected %2").arg(Listed(titles), Listed(expected.photoTitles)));
}

void NameCheck::CheckHeading(const QString& page, const ExpectedSection& expected)
{
    const auto* report = ReportOf(page);
    if (!report) return;
    // A page without a heading is compared as if its heading were empty.
    const auto heading = report->sectionHeading.value_or(QString());
    // Unlike the link texts, the heading is compared with the untrimmed name.
    if (heading != expected.name)
        failures_.Add(layout_.Relative(page), "section heading differs from the folder name",
                      QStringLiteral("\"%1\", expected \"%2\"").arg(heading, expected.name));
}

const PageReport* NameCheck::ReportOf(const QString& path) const
{
    const auto report = reports_.find(path);
    return report == reports_.end() ? nullptr : &report->second;
}

}  // namespace albumcheck
