#include "generator/PhotoPages.h"

#include <vector>

#include "generator/HtmlEncoding.h"
#include "generator/PageVocabulary.h"
#include "generator/ShownTitle.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

using Attribute = NavigationButton::Attribute;
using PageVocabulary::LinkToFolder;
using PageVocabulary::SlideShowTwin;
namespace Folder = PageVocabulary::Folder;
namespace Icon = PageVocabulary::Icon;
namespace Label = PageVocabulary::ButtonLabel;
namespace ElementId = PageVocabulary::ElementId;
namespace StyleClass = PageVocabulary::StyleClass;

constexpr auto kPhotoPage = PageVocabulary::PageLocation::SubFolder;

std::string IconLink(std::string_view icon) { return LinkToFolder(kPhotoPage, Folder::kBitmaps, icon); }

}  // namespace

PhotoPages::PhotoPages(const PagePieces& pieces, AlbumJob& job) : pieces_(pieces), job_(job) {}

std::int32_t PhotoPages::WritePhotoPages(const std::string& sectionName, const std::string& photoFileName)
{
    const auto slot = job_.SectionSlot(sectionName);
    const auto pos = job_.CountPhoto(sectionName);
    const auto previousPage = pos > 1 ? job_.PhotoPage(slot, pos - 1) : std::string();
    const auto nextPage = job_.PhotoPage(slot, std::int64_t(pos) + 1);
    const auto photoPage = PageVocabulary::PhotoPageName(photoFileName);
    const auto& settings = pieces_.Settings();
    const auto home = R"(..\)" + HtmlEncoding::Link(settings.AlbumFileName());

    // The neighbours' buttons open their photo pages from either page, so they leave a slide show.
    std::vector<NavigationButton> buttons;
    if (!previousPage.empty())
        buttons.push_back(
            {HtmlEncoding::Link(previousPage), Attribute::Lower, Label::kPrevious, IconLink(Icon::kPrevious)});
    if (!nextPage.empty())
        buttons.push_back({HtmlEncoding::Link(nextPage), Attribute::Lower, Label::kNext, IconLink(Icon::kNext)});
    // The blank after ".htm" stands inside the link; browsers drop it.
    const auto listPage = PageVocabulary::ListPageName(HtmlEncoding::Link(job_.SectionPages(sectionName)));
    buttons.push_back({LinkToFolder(kPhotoPage, Folder::kSections, listPage) + " ", Attribute::Spaced, Label::kContents,
                       IconLink(Icon::kContents)});
    buttons.push_back({HtmlEncoding::Link(SlideShowTwin(photoPage)), Attribute::Spaced, Label::kStartSlideShow,
                       IconLink(Icon::kShow)});
    buttons.push_back({home, Attribute::Lower, Label::kHome, IconLink(Icon::kHome)});

    page_.Clear();
    pieces_.PageHead(page_, {.pageType = PageVocabulary::PageType::kPhoto, .resizeAllowance = 260});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), kPhotoPage, buttons);
    WriteBody(sectionName, photoFileName);
    page_.WriteTo(PathText::Join(settings.AlbumFolder(), Folder::kPages, photoPage));

    auto& startButton = buttons[buttons.size() - 2];
    startButton = {HtmlEncoding::Link(photoPage), Attribute::Spaced, Label::kStopSlideShow, IconLink(Icon::kStop)};
    const auto refreshTarget = nextPage.empty() ? home : HtmlEncoding::Link(SlideShowTwin(nextPage));

    page_.Clear();
    pieces_.PageHead(page_,
                     {.pageType = PageVocabulary::PageType::kSlideShow,
                      .extraHeadLine = R"(<meta http-equiv="refresh" content="5; URL=)" + refreshTarget + R"(">)",
                      .resizeAllowance = 260});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), kPhotoPage, buttons);
    WriteBody(sectionName, photoFileName);
    page_.WriteTo(PathText::Join(settings.AlbumFolder(), Folder::kPages, SlideShowTwin(photoPage)));
    return pos;
}

void PhotoPages::WriteBody(const std::string& sectionName, const std::string& photoFileName)
{
    page_.Line(R"(<p class=")", StyleClass::kSection, R"(">)", HtmlEncoding::Text(sectionName), "</p>");
    page_.Line(R"(<p class=")", StyleClass::kContent, R"(" id=")", ElementId::kPhotoName, R"(">)",
               HtmlEncoding::Text(ShownTitle(job_.CurrentPhotoTitle)), "</p>");
    page_.Line(R"(<table width="100%" border="0" cellspacing="2">)");
    page_.Line("  <tr>");
    page_.Line(R"(    <td valign="top" class=")", StyleClass::kCaption, R"("><span id=")", ElementId::kCaption,
               R"("></span></td>)");
    page_.Line(R"(    <td><p class=")", StyleClass::kPhoto, R"(" id=")", ElementId::kPhotoHolder,
               R"(" align="center"><img id=")", ElementId::kPhoto, R"(" src=")",
               LinkToFolder(kPhotoPage, Folder::kPhotos, HtmlEncoding::Link(photoFileName)), R"("></p></td>)");
    page_.Line("  </tr>");
    page_.Line("</table>");
    pieces_.PageEnd(page_);
}

}  // namespace pictavelo
