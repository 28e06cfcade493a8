/*
 * Builds the sample page from the design settings and puts it, with its images, into a folder.
 * DesignPreviewPage only composes text, from the style rules and the page pieces.
 * WriteDesignPreview copies the images, then writes that text, and lists each path before it
 * touches it, so that a FileError can undo what was begun.
 */
#include "preview/DesignPreview.h"

#include <system_error>
#include <vector>

#include "generator/HtmlEncoding.h"
#include "generator/NavigationButton.h"
#include "generator/PagePieces.h"
#include "generator/PageText.h"
#include "generator/StyleRules.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"

namespace pictavelo {

namespace {

namespace Icon = PageVocabulary::Icon;
namespace Label = PageVocabulary::ButtonLabel;
namespace StyleClass = PageVocabulary::StyleClass;
using Attribute = NavigationButton::Attribute;

// A button of the sample title row: it goes nowhere, and its icon lies beside the page.
NavigationButton Button(Attribute attribute, std::string_view label, std::string_view icon)
{
    return {"#", attribute, label, std::string(icon)};
}

}  // namespace

std::string DesignPreviewPage(const AlbumSettings& settings)
{
    const auto& image = settings.Design.BackImage;
    // Without a background image the photo rule is given an empty string in place of a CSS url.
    const auto background = image.empty() ? std::string() : HtmlEncoding::CssUrlOfPath(image);
    const auto style = PageStyle::Of(settings.Design);
    PageText page;
    // The rules stand in the page, so that it needs nothing but its images beside it.
    PagePieces::PageHead(page, "Pictavelo Preview", style, [&] {
        page.Line(R"(<style type="text/css">)");
        // The link rules run unvisited, visited, hovered: between CSS rules of equal weight the
        // later one wins, so the hover colour must come last to show on a visited link too.
        for (const auto& rule :
             {StyleRules::Title(style), StyleRules::Section(style), StyleRules::Content(style),
              StyleRules::Photo(background), StyleRules::Message(style), StyleRules::UnvisitedLink(style),
              StyleRules::VisitedLink(style), StyleRules::HoveredLink(style)})
            page.Line(rule);
        page.Line("</style>");
    });
    PagePieces::TitleRowOpening(page);
    page.Line(R"(      <p class=")", StyleClass::kTitle, R"(">Album Title</p>)");
    PagePieces::TitleRowClosing(page, {Button(Attribute::Lower, Label::kPrevious, Icon::kPrevious),
                                       Button(Attribute::Lower, Label::kNext, Icon::kNext),
                                       Button(Attribute::Spaced, Label::kContents, Icon::kContents),
                                       Button(Attribute::Spaced, Label::kStartSlideShow, Icon::kShow),
                                       Button(Attribute::Lower, Label::kHome, Icon::kHome)});
    page.Line(R"(<p class=")", StyleClass::kSection, R"(">Section</p>)");
    page.Line(R"(<p class=")", StyleClass::kContent,
              R"("><a href="#">Content/Link (hover the mouse pointer over this line to see the selected link )"
              R"(colour)</a></p>)");
    page.Line(R"(<br><p class=")", StyleClass::kMessage,
              R"(">Click the cross in the top right corner to close this window and return to Pictavelo</p>)");
    page.Line(R"(<p class=")", StyleClass::kPhoto, R"(" align="center"><img src=")", PageVocabulary::kPlaceholderPhoto,
              R"(" alt="Photo"></p>)");
    PagePieces::PageEnd(page);
    return page.Text();
}

std::filesystem::path WriteDesignPreview(const AlbumSettings& settings, const std::filesystem::path& programFolder,
                                         const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> written;
    try {
        for (const auto image : kDesignPreviewImages) {
            // Listed before the copy starts, so that a file cut short is removed as well: if the
            // third copy fails, the list holds three paths and the cleanup goes through all three.
            written.push_back(folder / image);
            FileSystem::CopyFileReplacing(NativePath::ToUtf8(programFolder / image),
                                          NativePath::ToUtf8(written.back()));
        }
        // The page comes last: once it has been written, the images it shows are already beside
        // it.
        written.push_back(folder / kDesignPreviewPage);
        FileSystem::WriteFile(NativePath::ToUtf8(written.back()), DesignPreviewPage(settings));
    } catch (const FileError&) {
        // Nothing of a preview that could not be made stays behind, not even a file cut short;
        // a folder in the way was never written.
        std::error_code ignored;
        // symlink_status looks at a link itself, not at what it leads to, so a link to a folder is
        // removed as a link and its target stays. A path where nothing was made yet is no error
        // for remove.
        for (const auto& file : written)
            if (!std::filesystem::is_directory(std::filesystem::symlink_status(file, ignored)))
                std::filesystem::remove(file, ignored);
        // The caller gets the first FileError: failures of the cleanup end in the ignored code and
        // can't take its place.
        throw;
    }
    // Still the page's path, since it was the last one added.
    return written.back();
}

}  // namespace pictavelo
