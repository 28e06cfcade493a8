/*
 * Judges one page at a time from its report and adds what is wrong to the failure log. The
 * constructor first works out from the style sheet which colours the browser should compute, and
 * Check then runs the separate tests on a page, comparing against these colours, the album layout
 * and the expectations. The tests do not depend on each other, so one page can add several
 * failures. The layout, expectations and log are held by reference and must outlive the checker,
 * while the style sheet is needed during construction alone.
 */
#include "PageChecks.h"

#include <QColor>
#include <QFileInfo>
#include <QJsonObject>

#include <array>

#include "CoreText.h"
#include "PhotoFit.h"
#include "generator/PageVocabulary.h"

namespace albumcheck {

namespace {

namespace Vocabulary = pictavelo::PageVocabulary;
namespace PageType = Vocabulary::PageType;
namespace StyleClass = Vocabulary::StyleClass;

// A style class and the CSS property to read from an element that has it.
struct StyleProbe {
    std::string_view className;
    const char* property;
};

// Colours only: they come back from the browser in one form whatever the sheet wrote.
constexpr std::array<StyleProbe, 6> kStyleProbes{{
    {StyleClass::kTitle, "color"},
    {StyleClass::kSection, "color"},
    {StyleClass::kSection, "background-color"},
    {StyleClass::kContent, "color"},
    {StyleClass::kContent, "background-color"},
    {StyleClass::kCaption, "color"},
}};

// Expected and reported styles meet under this key, the class name, a space and the property, so
// the reports must use the same form.
QString StyleKey(const StyleProbe& probe)
{
    return QStringLiteral("%1 %2").arg(FromCore(probe.className), probe.property);
}

// Writes a colour in the form browsers give for an opaque computed colour: #336699 becomes
// "rgb(51, 102, 153)".
QString ComputedColour(const QColor& colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QString KindName(PageReference::Kind kind)
{
    // There is no default case, so compilers that check enum switches can warn when a kind is
    // added without a name.
    switch (kind) {
    case PageReference::Kind::Link: return "link";
    case PageReference::Kind::Refresh: return "refresh target";
    case PageReference::Kind::Image: return "image";
    case PageReference::Kind::StyleSheet: return "style sheet";
    case PageReference::Kind::Embed: return "sound";
    }
    return {};
}

// The vertical allowance that the page's resize script uses, by page type.
std::optional<int> VerticalAllowance(const QString& pageType)
{
    if (pageType == FromCore(PageType::kHome)) return 160;
    if (pageType == FromCore(PageType::kPhoto) || pageType == FromCore(PageType::kSlideShow)) return 260;
    // Without an allowance, CheckPhotoSize leaves the page alone.
    return std::nullopt;
}

}  // namespace

QJsonArray PageChecks::StyleProbesAsJson()
{
    QJsonArray probes;
    for (const auto& probe : kStyleProbes)
        probes.append(QJsonObject{{"className", FromCore(probe.className)}, {"property", probe.property}});
    return probes;
}

PageChecks::PageChecks(const AlbumLayout& layout, const AlbumExpectations& expected,
                       const std::optional<StyleSheetRules>& styleSheet, FailureLog& failures)
    : layout_(layout), expected_(expected), failures_(failures)
{
    if (!styleSheet) return;
    for (const auto& probe : kStyleProbes) {
        const auto selector = QStringLiteral(".%1").arg(FromCore(probe.className));
        const auto declared = styleSheet->Value(selector, probe.property);
        // A property that is not declared becomes an empty name, which gives an invalid colour.
        // That is reported once against the style sheet, and no page is then compared on it.
        const QColor colour(declared.value_or(QString()));
        if (colour.isValid()) expectedStyles_.insert(StyleKey(probe), ComputedColour(colour));
        else
            failures_.Add(layout_.Relative(layout_.StyleSheet()), "no colour declared",
                          selector + ' ' + probe.property);
    }
}

void PageChecks::Check(const QString& pagePath, const PageReport& report) const
{
    const auto page = layout_.Relative(pagePath);
    for (const auto& reference : report.references) CheckReference(page, reference);
    CheckPageType(pagePath, report);
    CheckTitle(page, report);
    CheckStyles(page, report);
    CheckBackground(page, report);
    CheckPhotoSize(page, report);
}

void PageChecks::CheckReference(const QString& page, const PageReference& reference) const
{
    const auto kind = KindName(reference.kind);
    const auto path = AlbumLayout::LocalPath(reference.url);
    // Both texts go in with one arg call, so a percent escape in the raw reference, such as %20,
    // is not taken for a place marker.
    const auto target = QStringLiteral("\"%1\" -> %2")
                            .arg(reference.raw, path.isEmpty() ? reference.url.toString() : layout_.Relative(path));
    // The tests run from the most basic fault to the finer ones and stop at the first that
    // applies, so a reference adds at most one failure. A missing image file, for instance, is not
    // also reported as not decoded. An empty path means that the address is not a local file.
    if (path.isEmpty() || !layout_.Contains(path)) failures_.Add(page, kind + " leads out of the album folder", target);
    else if (!AlbumLayout::IsFile(reference.url)) failures_.Add(page, kind + " file is missing", target);
    else if (reference.kind == PageReference::Kind::Image && !reference.loaded)
        failures_.Add(page, "image did not decode", target);
    else if (reference.kind == PageReference::Kind::Image && reference.alt.value_or("").trimmed().isEmpty())
        failures_.Add(page, "image has no text in its place (alt)", target);
    else if (reference.kind == PageReference::Kind::StyleSheet && !reference.loaded)
        failures_.Add(page, "style sheet did not load", target);
}

void PageChecks::CheckPageType(const QString& pagePath, const PageReport& report) const
{
    QStringList allowed;
    if (pagePath == layout_.HomePage()) allowed = {FromCore(PageType::kHome)};
    else if (layout_.IsIn(pagePath, FromCore(Vocabulary::Folder::kSections)))
        allowed = {FromCore(PageType::kList), FromCore(PageType::kThumbnails)};
    else if (layout_.IsIn(pagePath, FromCore(Vocabulary::Folder::kPages)))
        allowed = {
            FromCore(Vocabulary::IsSlideShowPage(pagePath.toStdString()) ? PageType::kSlideShow : PageType::kPhoto)};
    else {
        // Return at once, since with no allowed types the test below would report the page a
        // second time.
        failures_.Add(layout_.Relative(pagePath), "page lies outside the Sections and Pages folders");
        return;
    }
    if (!allowed.contains(report.pageType))
        failures_.Add(layout_.Relative(pagePath), "wrong page type",
                      QStringLiteral("\"%1\", expected %2").arg(report.pageType, allowed.join(" or ")));
}

void PageChecks::CheckTitle(const QString& page, const PageReport& report) const
{
    // Without an expected title, a missing title paragraph is not reported either.
    if (!expected_.title) return;
    if (report.title != *expected_.title)
        failures_.Add(page, "page title differs from the album title", QStringLiteral("\"%1\"").arg(report.title));
    if (!report.titleParagraph) failures_.Add(page, "no title paragraph");
    else if (*report.titleParagraph != *expected_.title)
        failures_.Add(page, "title paragraph differs from the album title",
                      QStringLiteral("\"%1\"").arg(*report.titleParagraph));
}

void PageChecks::CheckStyles(const QString& page, const PageReport& report) const
{
    // The section paragraph is known by its computed style: a report without this key had no such
    // element.
    if (!report.computedStyles.contains(FromCore(StyleClass::kSection) + " background-color"))
        failures_.Add(page, "no section paragraph");
    for (auto expected = expectedStyles_.begin(); expected != expectedStyles_.end(); ++expected) {
        const auto computed = report.computedStyles.constFind(expected.key());
        // A key missing from the report is passed over, as a page need not use every probed class.
        if (computed != report.computedStyles.constEnd() && *computed != expected.value())
            failures_.Add(page, "style sheet not applied: computed ." + expected.key(),
                          QStringLiteral("%1, expected %2").arg(*computed, expected.value()));
    }
}

void PageChecks::CheckBackground(const QString& page, const PageReport& report) const
{
    if (!report.background) return;  // no photo paragraph on this page
    const auto& background = *report.background;
    // No address means that no image is shown, which is a fault only when one was chosen.
    if (background.url.isEmpty()) {
        if (expected_.backgroundImageName)
            failures_.Add(page, "photo paragraph shows no background image", background.computedValue);
        return;
    }
    const auto path = AlbumLayout::LocalPath(background.url);
    const auto target = path.isEmpty() ? background.url.toString() : layout_.Relative(path);
    if (!layout_.IsIn(path, FromCore(Vocabulary::Folder::kBitmaps)))
        failures_.Add(page, "background image is not in the Bitmaps folder", target);
    else if (expected_.backgroundImageName && QFileInfo(path).fileName() != *expected_.backgroundImageName)
        failures_.Add(page, "background image is not the chosen one",
                      QStringLiteral("%1, expected Bitmaps/%2").arg(target, *expected_.backgroundImageName));
    // This is tested apart from the folder and name above, so a wrong image that is also missing
    // adds two failures.
    if (!AlbumLayout::IsFile(background.url)) failures_.Add(page, "background image file is missing", target);
    else if (!background.loaded) failures_.Add(page, "background image did not load", target);
}

void PageChecks::CheckPhotoSize(const QString& page, const PageReport& report) const
{
    const auto allowance = VerticalAllowance(report.pageType);
    if (!allowance) return;
    if (!report.photo) {
        // The home page may go without a photo, but photo and slide show pages may not.
        if (report.pageType != FromCore(PageType::kHome)) failures_.Add(page, "no photo holder with a photo");
        return;
    }
    // The result is the text of the problem, or nothing when the shown size is right.
    if (const auto problem = PhotoFit::Problem(*report.photo, *allowance))
        failures_.Add(page, *problem, layout_.Relative(AlbumLayout::LocalPath(report.photo->url)));
}

}  // namespace albumcheck
