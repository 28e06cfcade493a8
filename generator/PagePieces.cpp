/*
 * Writes the markup that album pages share into a PageText the caller owns, so the order of calls
 * is the order on the page: head, title row, the page's own content, page end. What depends on the
 * settings is escaped or built in the constructor where it repeats on many pages; the static
 * pieces need no settings. The opening and closing halves of the title row leave table tags open
 * between them and must be called as a pair.
 */
#include "generator/PagePieces.h"

#include "generator/HtmlEncoding.h"
#include "generator/PageVocabulary.h"
#include "generator/PhotoFitRule.h"

namespace pictavelo {

namespace Id = PageVocabulary::ElementId;

// Holds a reference to the settings, which must outlive this object. Title, style and both scripts
// are fixed here, while the sound choices and the home link are read from the settings at each
// call, so a later change would reach only those.
PagePieces::PagePieces(const AlbumSettings& settings)
    : settings_(settings),
      style_(PageStyle::Of(settings.Design)),
      title_(HtmlEncoding::Text(settings.AlbumTitle)),
      photoPageFit_(ResizeScript(PhotoFitRule::kPhotoPageAllowance)),
      coverPageFit_(ResizeScript(PhotoFitRule::kCoverPageAllowance))
{
}

void PagePieces::PageHead(PageText& page, const Head& head) const
{
    // These lines are written from inside the shared overload, between the author tag and the end
    // of the head.
    PageHead(page, title_, style_, [&] {
        page.Line(R"(<meta name=")", PageVocabulary::kPageTypeMeta, R"(" content=")", head.pageType, R"(">)");
        if (!head.extraHeadLine.empty()) page.Line(head.extraHeadLine);
        page.Line(
            R"(<link href=")",
            PageVocabulary::LinkToFolder(head.location, PageVocabulary::Folder::kStyles, PageVocabulary::kStyleSheet),
            R"(" rel="stylesheet" type="text/css">)");
        // Open and not Line, because the script's text already ends with a line break.
        if (head.photoFit != PhotoFit::None)
            page.Open(head.photoFit == PhotoFit::PhotoPage ? photoPageFit_ : coverPageFit_);
    });
}

void PagePieces::PageHead(PageText& page, std::string_view title, const PageStyle& style,
                          const std::function<void()>& headLines)
{
    page.Line("<html>");
    page.Line("<head>");
    // The title goes in as given, so the caller must pass it already escaped.
    page.Open("<title>", title).Line("</title>");
    page.Line(R"(<meta name="author" content=")", kAuthor, R"(">)");
    headLines();
    page.Line("</head>");
    page.Line();
    page.Line(R"(<body bgcolor = ")", style.BackColour, R"(">)");
}

// The VBScript fits a large photo to the screen in the browser it was written for; the
// JavaScript after it does the same for every current browser.
std::string PagePieces::ResizeScript(int verticalAllowance)
{
    PageText page;
    const auto horizontal = std::to_string(PhotoFitRule::kHorizontalAllowance);
    const auto vertical = std::to_string(verticalAllowance);
    // The VBScript names the elements by their ids.
    const auto photo = std::string(Id::kPhoto);
    page.Line(R"(<script language="VBScript">)");
    page.Line("Sub Window_OnLoad()");
    page.Line("  Dim plSWidth");
    page.Line("  Dim plSHeight");
    page.Line("  Dim plPWidth");
    page.Line("  Dim plPHeight");
    page.Line();
    page.Line("  plSWidth = Window.Screen.Width");
    // Only the screen height below the top of the photo's paragraph counts as room.
    page.Line("  plSHeight = Window.Screen.Height - ", Id::kPhotoHolder, ".offsetTop");
    page.Line("  plPWidth = ", photo, ".Width + ", horizontal);
    page.Line("  plPHeight = ", photo, ".Height + ", vertical);
    page.Line();
    // A photo that fills a side exactly goes on to the scaling, where that side is set to the size
    // it already has.
    page.Line("  If (plSWidth > plPWidth) And (plSHeight > plPHeight) Then Exit Sub");
    page.Line();
    // The side that overshoots more decides. With 1000 by 700 available and 2000 by 1000 needed,
    // the ratios are 2 and about 1.43, so the width is set; the browser scales the other side in
    // proportion.
    page.Line("  If (plPWidth / plSWidth) >= (plPHeight / plSHeight) Then");
    page.Line("    ", photo, ".Width = plSWidth - ", horizontal);
    page.Line("  Else");
    page.Line("    ", photo, ".Height = plSHeight - ", vertical);
    page.Line("  End If");
    page.Line("End Sub");
    page.Line("</script>");
    page.Line(R"(<script type="text/javascript">)");
    // Waits for the load event, because the image's own size is not known until it has arrived.
    page.Line(R"(window.addEventListener("load", function () {)");
    PhotoFitRule::Write(page, "window.screen.width", "window.screen.height", verticalAllowance);
    page.Line("});");
    page.Line("</script>");
    return page.Text();
}

void PagePieces::TitleRowOpening(PageText& page)
{
    page.Line(R"(<table width="100%" border="0">)");
    page.Line("  <tr>");
    page.Line("    <td>");
}

void PagePieces::TitleRowClosing(PageText& page, const std::vector<NavigationButton>& buttons)
{
    page.Line("    </td>");
    if (!buttons.empty()) {
        page.Line(R"(    <td align="right">)");
        for (const auto& button : buttons) Button(page, button);
        page.Line("    </td>");
    }
    page.Line("  </tr>");
    page.Line("</table>");
}

void PagePieces::TitleRow(PageText& page, bool withSound, PageLocation location) const
{
    TitleRow(page, withSound, location, {});
}

void PagePieces::TitleRow(PageText& page, bool withSound, PageLocation location,
                          const std::vector<NavigationButton>& buttons) const
{
    TitleRowOpening(page);
    // The paragraph stays open on this line so that the embed, when there is one, lies inside it.
    page.Open(R"(      <p class=")", PageVocabulary::StyleClass::kTitle, R"(">)", title_);
    if (withSound) SoundEmbed(page, location);
    page.Line("      </p>");
    TitleRowClosing(page, buttons);
}

void PagePieces::SoundEmbed(PageText& page, PageLocation location) const
{
    // Writes the tag without asking whether the album has a sound; that decision is the caller's,
    // passed to TitleRow as withSound.
    const auto sound = PageVocabulary::LinkToFolder(location, PageVocabulary::Folder::kSounds,
                                                    HtmlEncoding::Link(settings_.AudioFileName()));
    page.Open(R"(      <embed src=")", sound, R"(" hidden="true" autostart="true" height="1" width="1")");
    page.Open(settings_.LoopSound ? R"( loop="true")" : R"( loop="false")");
    page.Line(">");
}

void PagePieces::Button(PageText& page, const NavigationButton& button)
{
    // HTML ignores the letter case of attribute names and blanks around the equals sign, so both
    // forms give the same tooltip.
    const auto* attribute = button.attribute == NavigationButton::Attribute::Spaced ? " Title = " : " title=";
    page.Line(R"(      <a href=")", button.target, "\"", attribute, "\"", button.label, R"(">)");
    page.Line(R"(      <img src=")", button.icon, R"(" border="0" alt=")", button.label, R"("></a>)");
}

void PagePieces::PageEnd(PageText& page)
{
    page.Line("</body>");
    page.Line("</html>");
}

bool PagePieces::SoundOnHomePage() const { return !settings_.AudioFilePath().empty(); }

bool PagePieces::SoundOnInnerPages() const { return SoundOnHomePage() && !settings_.SoundOnCoverOnly; }

// Only the file name is encoded: Link would turn the backslash of the folder step into %5C.
std::string PagePieces::HomeLink() const { return R"(..\)" + HtmlEncoding::Link(settings_.AlbumFileName()); }

}  // namespace pictavelo
