/*
 * Writes two pages for a section of the album, a list of photo titles and a table of thumbnails,
 * each with a button to the other. Both are built in turn in the same page_ buffer: WriteOpening
 * clears it and puts in the head, title row and section name, the entries or cells follow, and the
 * finished text goes to files_. A page must therefore be handed over before the next one is
 * opened. Entries and cells link to the photos' own pages.
 */
#include "generator/SectionPages.h"

#include "generator/AlbumRecord.h"
#include "generator/HtmlEncoding.h"
#include "generator/PageVocabulary.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

using Attribute = NavigationButton::Attribute;
using PageVocabulary::LinkToFolder;
namespace Folder = PageVocabulary::Folder;
namespace Icon = PageVocabulary::Icon;
namespace Label = PageVocabulary::ButtonLabel;
namespace StyleClass = PageVocabulary::StyleClass;

// Both pages lie in a subfolder, so links to other folders are built for that location.
constexpr auto kSectionPage = PageVocabulary::PageLocation::SubFolder;

}  // namespace

SectionPages::SectionPages(const PagePieces& pieces, AlbumFiles& files) : pieces_(pieces), files_(files) {}

void SectionPages::Write(const AlbumSection& section, const std::vector<Cell>& cells)
{
    WriteOpening(section, false);
    for (const auto& cell : cells) AddListEntry(cell.photo);
    pieces_.PageEnd(page_);
    files_.Write(AlbumRecordFile::InFolder(Folder::kSections, PageVocabulary::ListPageName(section.pagesBase)),
                 page_.Text());

    WriteOpening(section, true);
    for (const auto& cell : cells) AddThumbnailCell(cell);
    page_.Line("</table>");
    pieces_.PageEnd(page_);
    files_.Write(AlbumRecordFile::InFolder(Folder::kSections, PageVocabulary::ThumbnailPageName(section.pagesBase)),
                 page_.Text());
}

void SectionPages::WriteOpening(const AlbumSection& section, bool thumbnails)
{
    // Encoded for the links only; Write names the files by the plain pagesBase.
    const auto base = HtmlEncoding::Link(section.pagesBase);
    const auto viewsIcon = LinkToFolder(kSectionPage, Folder::kBitmaps, Icon::kViews);
    // The target is the opposite of the page being opened; both files lie in one folder, so the
    // link starts from the current one.
    const NavigationButton otherView = thumbnails
                                           ? NavigationButton{R"(.\)" + PageVocabulary::ListPageName(base),
                                                              Attribute::Lower, Label::kListView, viewsIcon}
                                           : NavigationButton{R"(.\)" + PageVocabulary::ThumbnailPageName(base),
                                                              Attribute::Lower, Label::kThumbnailView, viewsIcon};
    const NavigationButton home{pieces_.HomeLink(), Attribute::Lower, Label::kHome,
                                LinkToFolder(kSectionPage, Folder::kBitmaps, Icon::kHome)};

    page_.Clear();
    pieces_.PageHead(
        page_, {.pageType = thumbnails ? PageVocabulary::PageType::kThumbnails : PageVocabulary::PageType::kList});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), kSectionPage, {otherView, home});
    page_.Line(R"(<p class=")", StyleClass::kSection, R"(">)", HtmlEncoding::Text(section.name), "</p>");
    // Left open for the cells; Write closes it after the last one.
    if (thumbnails) page_.Line(R"(<table width="100%"border="1">)");
}

void SectionPages::AddListEntry(const AlbumPhoto& photo)
{
    page_.Line(R"(<p class=")", StyleClass::kContent, R"("><a href=")", PhotoPageLink(photo), R"(">)",
               HtmlEncoding::Text(photo.title), "</a></p>");
}

void SectionPages::AddThumbnailCell(const Cell& cell)
{
    const auto& photo = cell.photo;
    // Encoded once for its three uses: tooltip, alternative text and caption.
    const auto title = HtmlEncoding::Text(photo.title);
    // Rows go by the photo's number rather than its place in cells: numbers 1 and 6 open a row, 5
    // and 10 close one.
    if (photo.number % 5 == 1) page_.Line("  <tr>");
    page_.Line(R"(    <td width="20%">)");
    page_.Line(R"(      <a href=")", PhotoPageLink(photo), R"(">)");
    page_.Line(R"(      <div align="center"><img src=")",
               LinkToFolder(kSectionPage, cell.imageFolder, HtmlEncoding::Link(photo.name)),
               R"(" border ="0" height="70" title=")", title, R"(" alt=")", title, R"("><br>)");
    page_.Line(R"(      <div class=")", StyleClass::kContent, R"(">)", title, "</div></div>");
    page_.Line("      </a>");
    page_.Line("    </td>");
    if (photo.number % 5 == 0) page_.Line("  </tr>");
}

std::string SectionPages::PhotoPageLink(const AlbumPhoto& photo)
{
    // The page name is made from the plain photo name and encoded as a whole afterwards.
    return LinkToFolder(kSectionPage, Folder::kPages, HtmlEncoding::Link(PageVocabulary::PhotoPageName(photo.name)));
}

}  // namespace pictavelo
