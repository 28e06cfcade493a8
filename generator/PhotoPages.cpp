/*
 * Builds two HTML pages for a photo, the still one and its slide-show twin, and hands each to the
 * album's files with its entry in the record. Both go through one page buffer in the same steps:
 * clear, head, title row, body, write. So the first must be written before the second is begun.
 * They share the body and the list of buttons, of which only the slide-show button changes in
 * between.
 */
#include "generator/PhotoPages.h"

#include <utility>
#include <vector>

#include "generator/HtmlEncoding.h"
#include "generator/PageVocabulary.h"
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

// The caption as the editor shows it: its text, each line break a <br>, as a browser turns
// the line breaks of a text it is given into.
std::string CaptionMarkup(std::string_view caption)
{
    std::string markup;
    std::size_t start = 0;
    // The pass with start equal to the size is needed: it ends the loop for an empty caption, and
    // for one that closes with a line break.
    while (start <= caption.size()) {
        const auto end = caption.find_first_of("\r\n", start);
        // Each piece is encoded by itself, before the break is added, so that the break's own
        // markup isn't encoded with the text.
        markup += HtmlEncoding::Text(caption.substr(start, end - start));
        if (end == std::string_view::npos) break;
        markup += "<br>";
        // A carriage return with its line feed counts as one break: in "a\r\nb" the break is found
        // at 1 and the next piece starts at 3. Either character alone moves on by 1, also at the
        // very end, where compare sees just the one left.
        start = end + (caption.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return markup;
}

}  // namespace

// Both are kept as references, so they must outlive this object.
PhotoPages::PhotoPages(const PagePieces& pieces, AlbumFiles& files) : pieces_(pieces), files_(files) {}

// Both entries of recorded must be set before the call, as they are dereferenced without a check.
void PhotoPages::Write(const AlbumPhoto& photo, const AlbumSections::Neighbours& neighbours,
                       RecordedPhotoFiles& recorded)
{
    const auto photoPage = PageVocabulary::PhotoPageName(photo.name);
    const auto home = pieces_.HomeLink();

    // The neighbours' buttons open their photo pages from either page, so they leave a slide show.
    std::vector<NavigationButton> buttons;
    if (!neighbours.previous.empty())
        buttons.push_back(
            {HtmlEncoding::Link(neighbours.previous), Attribute::Lower, Label::kPrevious, IconLink(Icon::kPrevious)});
    if (!neighbours.next.empty())
        buttons.push_back({HtmlEncoding::Link(neighbours.next), Attribute::Lower, Label::kNext, IconLink(Icon::kNext)});
    // The blank after ".htm" stands inside the link; browsers drop it.
    const auto listPage = PageVocabulary::ListPageName(HtmlEncoding::Link(photo.section.pagesBase));
    buttons.push_back({LinkToFolder(kPhotoPage, Folder::kSections, listPage) + " ", Attribute::Spaced, Label::kContents,
                       IconLink(Icon::kContents)});
    buttons.push_back({HtmlEncoding::Link(SlideShowTwin(photoPage)), Attribute::Spaced, Label::kStartSlideShow,
                       IconLink(Icon::kShow)});
    buttons.push_back({home, Attribute::Lower, Label::kHome, IconLink(Icon::kHome)});

    page_.Clear();
    pieces_.PageHead(page_,
                     {.pageType = PageVocabulary::PageType::kPhoto, .photoFit = PagePieces::PhotoFit::PhotoPage});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), kPhotoPage, buttons);
    WriteBody(photo);
    files_.Write(AlbumRecordFile::InFolder(Folder::kPages, photoPage), page_.Text(), *recorded.photoPage);

    // Counted from the end, because the buttons for the neighbours may be missing: the home button
    // is last and the slide-show button stands before it, at index 3 of five buttons or 1 of
    // three.
    auto& startButton = buttons[buttons.size() - 2];
    startButton = {HtmlEncoding::Link(photoPage), Attribute::Spaced, Label::kStopSlideShow, IconLink(Icon::kStop)};
    // Leads to the next photo's slide-show page, not its photo page, or the show would stop after
    // one step.
    const auto refreshTarget = neighbours.next.empty() ? home : HtmlEncoding::Link(SlideShowTwin(neighbours.next));

    page_.Clear();
    pieces_.PageHead(page_,
                     {.pageType = PageVocabulary::PageType::kSlideShow,
                      .extraHeadLine = R"(<meta http-equiv="refresh" content="5; URL=)" + refreshTarget + R"(">)",
                      .photoFit = PagePieces::PhotoFit::PhotoPage});
    pieces_.TitleRow(page_, pieces_.SoundOnInnerPages(), kPhotoPage, buttons);
    WriteBody(photo);
    files_.Write(AlbumRecordFile::InFolder(Folder::kPages, SlideShowTwin(photoPage)), page_.Text(),
                 *recorded.slideShowPage);
}

// Expects the head and title row in the buffer already, and closes the page itself.
void PhotoPages::WriteBody(const AlbumPhoto& photo)
{
    page_.Line(R"(<p class=")", StyleClass::kSection, R"(">)", HtmlEncoding::Text(photo.section.name), "</p>");
    page_.Line(R"(<p class=")", StyleClass::kContent, R"(" id=")", ElementId::kPhotoName, R"(">)",
               HtmlEncoding::Text(photo.title), "</p>");
    page_.Line(R"(<table width="100%" border="0" cellspacing="2">)");
    page_.Line("  <tr>");
    page_.Line(R"(    <td valign="top" class=")", StyleClass::kCaption, R"("><span id=")", ElementId::kCaption, R"(">)",
               CaptionMarkup(photo.caption), R"(</span></td>)");
    // The script of PhotoFitRule finds the photo and its holder by these ids. The image gets no
    // width or height here, so the script starts from the size the browser gives it.
    page_.Line(R"(    <td><p class=")", StyleClass::kPhoto, R"(" id=")", ElementId::kPhotoHolder,
               R"(" align="center"><img id=")", ElementId::kPhoto, R"(" src=")",
               LinkToFolder(kPhotoPage, Folder::kPhotos, HtmlEncoding::Link(photo.name)), R"(" alt=")",
               HtmlEncoding::Text(photo.title), R"("></p></td>)");
    page_.Line("  </tr>");
    page_.Line("</table>");
    pieces_.PageEnd(page_);
}

}  // namespace pictavelo
