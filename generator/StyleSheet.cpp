/*
 * Puts the album's style sheet together: a PageStyle is derived from the design settings,
 * StyleRules turns it into rules, and a PageText collects them line by line into the text
 * returned.
 */
#include "generator/StyleSheet.h"

#include "generator/HtmlEncoding.h"
#include "generator/PageText.h"
#include "generator/PageVocabulary.h"
#include "generator/StyleRules.h"

namespace pictavelo {

std::string StyleSheetText(const AlbumSettings& settings, const std::string& backgroundImageName)
{
    namespace Folder = PageVocabulary::Folder;
    // The image is copied into Bitmaps; the url is relative to the Styles folder.
    const auto bitmaps = std::string("../").append(Folder::kBitmaps);
    // An empty name must bypass CssUrl, because StyleRules::Photo leaves the background out only
    // for an empty string.
    const auto background =
        backgroundImageName.empty() ? std::string() : HtmlEncoding::CssUrl(bitmaps, backgroundImageName);
    const auto style = PageStyle::Of(settings.Design);
    PageText sheet;
    for (const auto& rule :
         {StyleRules::Title(style), StyleRules::Section(style), StyleRules::Content(style), StyleRules::Caption(style),
          StyleRules::Photo(background), StyleRules::UnvisitedLink(style), StyleRules::VisitedLink(style),
          StyleRules::HoveredLink(style)})
        sheet.Line(rule);
    return sheet.Text();
}

}  // namespace pictavelo
