#include "generator/HomePage.h"

#include "generator/HtmlEncoding.h"
#include "generator/PageVocabulary.h"

namespace pictavelo {

namespace Vocabulary = PageVocabulary;

void WriteHomePage(const PagePieces& pieces, const AlbumJob& job)
{
    const auto& settings = pieces.Settings();
    const bool withCover = !settings.CoverPhotoName().empty();
    PageText page;
    constexpr auto kHere = Vocabulary::PageLocation::AlbumFolder;
    pieces.PageHead(
        page, {.pageType = Vocabulary::PageType::kHome, .location = kHere, .resizeAllowance = withCover ? 160 : 0});
    pieces.TitleRow(page, !settings.AudioFilePath().empty(), kHere);
    page.Line(R"(<p class=")", Vocabulary::StyleClass::kSection, R"(">Sections</p>)");
    const auto& names = job.SectionNames();
    for (std::size_t slot = 1; slot < names.size(); ++slot) {
        const auto listPage = Vocabulary::ListPageName(HtmlEncoding::Link(job.SectionPagesAt(slot)));
        page.Line(R"(<p class=")", Vocabulary::StyleClass::kContent, R"("><a href=")",
                  Vocabulary::LinkToFolder(kHere, Vocabulary::Folder::kSections, listPage), R"(">)",
                  HtmlEncoding::Text(names[slot]), "</a></p>");
    }
    if (withCover) {
        const auto cover =
            Vocabulary::LinkToFolder(kHere, Vocabulary::Folder::kPhotos, HtmlEncoding::Link(settings.CoverPhotoName()));
        page.Line(R"(<p id=")", Vocabulary::ElementId::kPhotoHolder, R"(" align="center"><img id=")",
                  Vocabulary::ElementId::kPhoto, R"(" src=")", cover, R"("></p>)");
    }
    pieces.PageEnd(page);
    page.WriteTo(settings.AlbumPath());
}

}  // namespace pictavelo
