#include "generator/HomePage.h"

#include "generator/HtmlEncoding.h"

namespace pictavelo {

void WriteHomePage(const PagePieces& pieces, const AlbumJob& job)
{
    const auto& settings = pieces.Settings();
    const bool withCover = !settings.CoverPhotoName().empty();
    PageText page;
    pieces.PageHead(page, {.pageType = "homepage", .styleSheet = R"(.\Styles\styles.css)",
                           .resizeAllowance = withCover ? 160 : 0});
    pieces.TitleRow(page, !settings.AudioFilePath().empty(), R"(.\Sounds\)");
    page.Line(R"(<p class="section">Sections</p>)");
    const auto& names = job.SectionNames();
    for (std::size_t slot = 1; slot < names.size(); ++slot) {
        page.Line(R"(<p class="content"><a href=".\Sections\)", HtmlEncoding::Link(job.SectionPagesAt(slot)),
                  R"(.htm">)", HtmlEncoding::Text(names[slot]), "</a></p>");
    }
    if (withCover) {
        page.Line(R"(<p id="photoholder" align="center"><img id="photo" src=".\Photos\)",
                  HtmlEncoding::Link(settings.CoverPhotoName()), R"("></p>)");
    }
    pieces.PageEnd(page);
    page.WriteTo(settings.AlbumPath());
}

}  // namespace pictavelo
