#include "generator/SectionPages.h"

#include "generator/HtmlEncoding.h"
#include "generator/ShownTitle.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

using Attribute = NavigationButton::Attribute;

}  // namespace

SectionPages::SectionPages(const PagePieces& pieces, AlbumJob& job) : pieces_(pieces), job_(job) {}

std::string SectionPages::ListPagePath(const std::string& pagesBase) const
{
    return PathText::Join(pieces_.Settings().AlbumFolder(), "Sections", pagesBase + ".htm");
}

std::string SectionPages::ThumbnailPagePath(const std::string& pagesBase) const
{
    return PathText::Join(pieces_.Settings().AlbumFolder(), "Sections", pagesBase + "TN.htm");
}

void SectionPages::WriteOpening(const std::string& sectionName, const std::string& pagesBase, bool thumbnails)
{
    const auto base = HtmlEncoding::Link(pagesBase);
    const NavigationButton otherView =
        thumbnails ? NavigationButton{R"(.\)" + base + ".htm", Attribute::Lower, "List View", R"(..\Bitmaps\views.gif)"}
                   : NavigationButton{R"(.\)" + base + "TN.htm", Attribute::Lower, "Thumbnail View",
                                      R"(..\Bitmaps\views.gif)"};
    const NavigationButton home{R"(..\)" + HtmlEncoding::Link(pieces_.Settings().AlbumFileName()), Attribute::Lower,
                                "Home Page", R"(..\Bitmaps\home.gif)"};

    page_.Clear();
    pieces_.PageHead(page_, {.pageType = thumbnails ? "thumbnailpage" : "categorypage",
                             .styleSheet = R"(..\Styles\styles.css)"});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), R"(..\Sounds\)", {otherView, home});
    page_.Line(R"(<p class="section">)", HtmlEncoding::Text(sectionName), "</p>");
    if (thumbnails) page_.Line(R"(<table width="100%"border="1">)");
    page_.WriteTo(thumbnails ? ThumbnailPagePath(pagesBase) : ListPagePath(pagesBase));
}

void SectionPages::OpenSectionPages(const std::string& sectionName)
{
    const auto& pagesBase = job_.SectionPages(sectionName);
    WriteOpening(sectionName, pagesBase, false);
    WriteOpening(sectionName, pagesBase, true);
}

void SectionPages::AddSectionEntry(const std::string& sectionName, const std::string& photoFileName)
{
    const auto n = job_.CountPhoto(sectionName);
    const auto& pagesBase = job_.SectionPages(sectionName);
    const auto pageName = HtmlEncoding::Link(photoFileName.substr(0, photoFileName.size() - 3) + "htm");
    const auto title = HtmlEncoding::Text(ShownTitle(job_.CurrentPhotoTitle));

    page_.Clear();
    page_.Line(R"(<p class="content"><a href="..\Pages\)", pageName, R"(">)", title, "</a></p>");
    entries_.Append(ListPagePath(pagesBase), page_.Text());

    page_.Clear();
    if (n % 5 == 1) page_.Line("  <tr>");
    page_.Line(R"(    <td width="20%">)");
    page_.Line(R"(      <a href="..\Pages\)", pageName, R"(">)");
    page_.Line(R"(      <div align="center"><img src="..\Photos\)", HtmlEncoding::Link(photoFileName),
               R"(" border ="0" height="70" title=")", title, R"("><br>)");
    page_.Line(R"(      <div class="content">)", title, "</div></div>");
    page_.Line("      </a>");
    page_.Line("    </td>");
    if (n % 5 == 0) page_.Line("  </tr>");
    entries_.Append(ThumbnailPagePath(pagesBase), page_.Text());
}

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
