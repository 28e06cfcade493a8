#include "generator/SectionPages.h"

#include "generator/HtmlEncoding.h"
#include "generator/PageVocabulary.h"
#include "generator/ShownTitle.h"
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

SectionPages::SectionPages(const PagePieces& pieces, AlbumJob& job) : pieces_(pieces), job_(job) {}

std::string SectionPages::ListPagePath(const std::string& pagesBase) const
{
    return PathText::Join(pieces_.Settings().AlbumFolder(), Folder::kSections, PageVocabulary::ListPageName(pagesBase));
}

std::string SectionPages::ThumbnailPagePath(const std::string& pagesBase) const
{
    return PathText::Join(pieces_.Settings().AlbumFolder(), Folder::kSections,
                          PageVocabulary::ThumbnailPageName(pagesBase));
}

void SectionPages::WriteOpening(const std::string& sectionName, const std::string& pagesBase, bool thumbnails)
{
    const auto base = HtmlEncoding::Link(pagesBase);
    const auto viewsIcon = LinkToFolder(kSectionPage, Folder::kBitmaps, Icon::kViews);
    const NavigationButton otherView = thumbnails
                                           ? NavigationButton{R"(.\)" + PageVocabulary::ListPageName(base),
                                                              Attribute::Lower, Label::kListView, viewsIcon}
                                           : NavigationButton{R"(.\)" + PageVocabulary::ThumbnailPageName(base),
                                                              Attribute::Lower, Label::kThumbnailView, viewsIcon};
    const NavigationButton home{R"(..\)" + HtmlEncoding::Link(pieces_.Settings().AlbumFileName()), Attribute::Lower,
                                Label::kHome, LinkToFolder(kSectionPage, Folder::kBitmaps, Icon::kHome)};

    page_.Clear();
    pieces_.PageHead(
        page_, {.pageType = thumbnails ? PageVocabulary::PageType::kThumbnails : PageVocabulary::PageType::kList});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), kSectionPage, {otherView, home});
    page_.Line(R"(<p class=")", StyleClass::kSection, R"(">)", HtmlEncoding::Text(sectionName), "</p>");
    if (thumbnails) page_.Line(R"(<table width="100%"border="1">)");
    page_.WriteTo(thumbnails ? ThumbnailPagePath(pagesBase) : ListPagePath(pagesBase));
}

void SectionPages::OpenSectionPages(const std::string& sectionName)
{
    const auto& pagesBase = job_.SectionPages(sectionName);
    WriteOpening(sectionName, pagesBase, false);
    WriteOpening(sectionName, pagesBase, true);
}

void SectionPages::AddListEntry(const std::string& sectionName, const std::string& photoFileName)
{
    // Counted here for the table of photo pages that the third pass fills.
    job_.CountPhoto(sectionName);
    page_.Clear();
    page_.Line(R"(<p class=")", StyleClass::kContent, R"("><a href=")", PhotoPageLink(photoFileName), R"(">)",
               ShownTitleText(), "</a></p>");
    entries_.Append(ListPagePath(job_.SectionPages(sectionName)), page_.Text());
}

void SectionPages::AddThumbnailCell(const std::string& sectionName, std::int32_t n, const std::string& photoFileName,
                                    std::string_view imageFolder)
{
    const auto title = ShownTitleText();
    page_.Clear();
    if (n % 5 == 1) page_.Line("  <tr>");
    page_.Line(R"(    <td width="20%">)");
    page_.Line(R"(      <a href=")", PhotoPageLink(photoFileName), R"(">)");
    page_.Line(R"(      <div align="center"><img src=")",
               LinkToFolder(kSectionPage, imageFolder, HtmlEncoding::Link(photoFileName)),
               R"(" border ="0" height="70" title=")", title, R"("><br>)");
    page_.Line(R"(      <div class=")", StyleClass::kContent, R"(">)", title, "</div></div>");
    page_.Line("      </a>");
    page_.Line("    </td>");
    if (n % 5 == 0) page_.Line("  </tr>");
    entries_.Append(ThumbnailPagePath(job_.SectionPages(sectionName)), page_.Text());
}

std::string SectionPages::PhotoPageLink(const std::string& photoFileName)
{
    return LinkToFolder(kSectionPage, Folder::kPages, HtmlEncoding::Link(PageVocabulary::PhotoPageName(photoFileName)));
}

std::string SectionPages::ShownTitleText() const { return HtmlEncoding::Text(ShownTitle(job_.CurrentPhotoTitle)); }

void SectionPages::CloseSectionPages()
{
    entries_.Flush();
    const auto sections = job_.SectionNames().size();
    page_.Clear();
    pieces_.PageEnd(page_);
    for (std::size_t slot = 1; slot < sections; ++slot) page_.AppendTo(ListPagePath(job_.SectionPagesAt(slot)));
    page_.Clear();
    page_.Line("</table>");
    pieces_.PageEnd(page_);
    for (std::size_t slot = 1; slot < sections; ++slot) page_.AppendTo(ThumbnailPagePath(job_.SectionPagesAt(slot)));
}

}  // namespace pictavelo
