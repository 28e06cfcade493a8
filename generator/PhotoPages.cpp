#include "generator/PhotoPages.h"

#include <vector>

#include "generator/HtmlEncoding.h"
#include "generator/ShownTitle.h"
#include "platform/PathText.h"

namespace pictavelo {

namespace {

using Attribute = NavigationButton::Attribute;

std::string SlideShowPageOf(const std::string& photoPage) { return photoPage.substr(0, photoPage.size() - 4) + "$H.htm"; }

}  // namespace

PhotoPages::PhotoPages(const PagePieces& pieces, AlbumJob& job) : pieces_(pieces), job_(job) {}

void PhotoPages::WritePhotoPages(const std::string& sectionName, const std::string& photoFileName)
{
    const auto slot = job_.SectionSlot(sectionName);
    const auto pos = job_.CountPhoto(sectionName);
    const auto previousPage = pos > 1 ? job_.PhotoPage(slot, pos - 1) : std::string();
    const auto nextPage = job_.PhotoPage(slot, std::int64_t(pos) + 1);
    const auto base = photoFileName.substr(0, photoFileName.size() - 4);
    const auto& settings = pieces_.Settings();
    const auto home = R"(..\)" + HtmlEncoding::Link(settings.AlbumFileName());

    // The neighbours' buttons open their photo pages from either page, so they leave a slide show.
    std::vector<NavigationButton> buttons;
    if (!previousPage.empty())
        buttons.push_back({HtmlEncoding::Link(previousPage), Attribute::Lower, "Previous", R"(..\Bitmaps\previous.gif)"});
    if (!nextPage.empty())
        buttons.push_back({HtmlEncoding::Link(nextPage), Attribute::Lower, "Next", R"(..\Bitmaps\next.gif)"});
    buttons.push_back({R"(..\Sections\)" + HtmlEncoding::Link(job_.SectionPages(sectionName)) + ".htm ",
                       Attribute::Spaced, "Section Contents", R"(..\Bitmaps\contents.gif)"});
    buttons.push_back({HtmlEncoding::Link(base + "$H.htm"), Attribute::Spaced, "Start Slide Show", R"(..\Bitmaps\show.gif)"});
    buttons.push_back({home, Attribute::Lower, "Home Page", R"(..\Bitmaps\home.gif)"});

    page_.Clear();
    pieces_.PageHead(page_, {.pageType = "photopage", .styleSheet = R"(..\Styles\styles.css)", .resizeAllowance = 260});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), R"(..\Sounds\)", buttons);
    WriteBody(sectionName, photoFileName);
    page_.WriteTo(PathText::Join(settings.AlbumFolder(), "Pages", base + ".htm"));

    auto& startButton = buttons[buttons.size() - 2];
    startButton = {HtmlEncoding::Link(base + ".htm"), Attribute::Spaced, "Stop Slide Show", R"(..\Bitmaps\stop.gif)"};
    const auto refreshTarget = nextPage.empty() ? home : HtmlEncoding::Link(SlideShowPageOf(nextPage));

    page_.Clear();
    pieces_.PageHead(page_, {.pageType = "slideshowpage",
                             .styleSheet = R"(..\Styles\styles.css)",
                             .extraHeadLine = R"(<meta http-equiv="refresh" content="5; URL=)" + refreshTarget + R"(">)",
                             .resizeAllowance = 260});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), R"(..\Sounds\)", buttons);
    WriteBody(sectionName, photoFileName);
    page_.WriteTo(PathText::Join(settings.AlbumFolder(), "Pages", base + "$H.htm"));
}

void PhotoPages::WriteBody(const std::string& sectionName, const std::string& photoFileName)
{
    page_.Line(R"(<p class="section">)", HtmlEncoding::Text(sectionName), "</p>");
    page_.Line(R"(<p class="content" id="photoname">)", HtmlEncoding::Text(ShownTitle(job_.CurrentPhotoTitle)), "</p>");
    page_.Line(R"(<table width="100%" border="0" cellspacing="2">)");
    page_.Line("  <tr>");
    page_.Line(R"(    <td valign="top" class="caption"><span id="caption"></span></td>)");
    page_.Line(R"(    <td><p class="photo" id="photoholder" align="center"><img id="photo" src="..\Photos\)",
               HtmlEncoding::Link(photoFileName), R"("></p></td>)");
    page_.Line("  </tr>");
    page_.Line("</table>");
    pieces_.PageEnd(page_);
}

}  // namespace pictavelo
