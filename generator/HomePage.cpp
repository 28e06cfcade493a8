/*
 * Builds the home page in memory and gives it to AlbumFiles in a single write at the end. The
 * shared pieces supply the head, the title row and the closing tags, with the section links and
 * the optional cover written between them.
 */
#include "generator/HomePage.h"

#include "generator/HtmlEncoding.h"
#include "generator/PageVocabulary.h"

namespace pictavelo {

namespace Vocabulary = PageVocabulary;

void WriteHomePage(const PagePieces& pieces, const std::vector<AlbumSection>& sections, AlbumFiles& files,
                   const std::string& homePageName, const std::string& coverPhotoName)
{
    // An empty name drops the cover paragraph and the resize script together, since the script
    // looks up the cover's elements by id.
    const bool withCover = !coverPhotoName.empty();
    PageText page;
    constexpr auto kHere = Vocabulary::PageLocation::AlbumFolder;
    pieces.PageHead(page, {.pageType = Vocabulary::PageType::kHome,
                           .location = kHere,
                           .photoFit = withCover ? PagePieces::PhotoFit::CoverPage : PagePieces::PhotoFit::None});
    pieces.TitleRow(page, pieces.SoundOnHomePage(), kHere);
    page.Line(R"(<p class=")", Vocabulary::StyleClass::kSection, R"(">Sections</p>)");
    for (const auto& section : sections) {
        // Encoding comes first and the extension is added after it: "Sea & Sun" gives "Sea &amp;
        // Sun.htm".
        const auto listPage = Vocabulary::ListPageName(HtmlEncoding::Link(section.pagesBase));
        page.Line(R"(<p class=")", Vocabulary::StyleClass::kContent, R"("><a href=")",
                  Vocabulary::LinkToFolder(kHere, Vocabulary::Folder::kSections, listPage), R"(">)",
                  HtmlEncoding::Text(section.name), "</a></p>");
    }
    if (withCover) {
        const auto cover =
            Vocabulary::LinkToFolder(kHere, Vocabulary::Folder::kPhotos, HtmlEncoding::Link(coverPhotoName));
        // Title() is already escaped, so another pass through Text would show "&amp;" to the
        // reader.
        page.Line(R"(<p id=")", Vocabulary::ElementId::kPhotoHolder, R"(" align="center"><img id=")",
                  Vocabulary::ElementId::kPhoto, R"(" src=")", cover, R"(" alt=")", pieces.Title(), R"("></p>)");
    }
    pieces.PageEnd(page);
    files.Write(homePageName, page.Text());
}

}  // namespace pictavelo
