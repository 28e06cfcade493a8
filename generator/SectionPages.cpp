#include "generator/SectionPages.h"

#include <utility>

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

constexpr auto kSectionPage = PageVocabulary::PageLocation::SubFolder;

}  // namespace

SectionPages::SectionPages(const PagePieces& pieces, std::string sectionsFolder)
    : pieces_(pieces), sectionsFolder_(std::move(sectionsFolder))
{
}

std::string SectionPages::ListPagePath(const AlbumSection& section) const
{
    return PathText::Join(sectionsFolder_, PageVocabulary::ListPageName(section.pagesBase));
}

std::string SectionPages::ThumbnailPagePath(const AlbumSection& section) const
{
    return PathText::Join(sectionsFolder_, PageVocabulary::ThumbnailPageName(section.pagesBase));
}

void SectionPages::WriteOpening(const AlbumSection& section, bool thumbnails)
{
    const auto base = HtmlEncoding::Link(section.pagesBase);
    const auto viewsIcon = LinkToFolder(kSectionPage, Folder::kBitmaps, Icon::kViews);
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
    if (thumbnails) page_.Line(R"(<table width="100%"border="1">)");
    page_.WriteTo(thumbnails ? ThumbnailPagePath(section) : ListPagePath(section));
}

void SectionPages::Open(const AlbumSection& section)
{
    WriteOpening(section, false);
    WriteOpening(section, true);
}

void SectionPages::AddListEntry(const AlbumPhoto& photo)
{
    page_.Clear();
    page_.Line(R"(<p class=")", StyleClass::kContent, R"("><a href=")", PhotoPageLink(photo), R"(">)",
               ShownTitleText(photo), "</a></p>");
    entries_.Append(ListPagePath(photo.section), page_.Text());
}

void SectionPages::AddThumbnailCell(const AlbumPhoto& photo, std::string_view imageFolder)
{
    const auto title = ShownTitleText(photo);
    page_.Clear();
    if (photo.number % 5 == 1) page_.Line("  <tr>");
    page_.Line(R"(    <td width="20%">)");
    page_.Line(R"(      <a href=")", PhotoPageLink(photo), R"(">)");
    page_.Line(R"(      <div align="center"><img src=")",
               LinkToFolder(kSectionPage, imageFolder, HtmlEncoding::Link(photo.name)),
               R"(" border ="0" height="70" title=")", title, R"("><br>)");
    page_.Line(R"(      <div class=")", StyleClass::kContent, R"(">)", title, "</div></div>");
    page_.Line("      </a>");
    page_.Line("    </td>");
    if (photo.number % 5 == 0) page_.Line("  </tr>");
    entries_.Append(ThumbnailPagePath(photo.section), page_.Text());
}

std::string SectionPages::PhotoPageLink(const AlbumPhoto& photo)
{
    return LinkToFolder(kSectionPage, Folder::kPages, HtmlEncoding::Link(PageVocabulary::PhotoPageName(photo.name)));
}

std::string SectionPages::ShownTitleText(const AlbumPhoto& photo) { return HtmlEncoding::Text(photo.title); }

void SectionPages::Close(const std::vector<AlbumSection>& sections)
{
    entries_.Flush();
    page_.Clear();
    pieces_.PageEnd(page_);
    for (const auto& section : sections) page_.AppendTo(ListPagePath(section));
    page_.Clear();
    page_.Line("</table>");
    pieces_.PageEnd(page_);
    for (const auto& section : sections) page_.AppendTo(ThumbnailPagePath(section));
}

}  // namespace pictavelo
