#include "generator/StyleSheet.h"

#include "generator/HtmlEncoding.h"
#include "generator/PageText.h"
#include "generator/PageVocabulary.h"
#include "generator/StyleRules.h"
#include "platform/PathText.h"

namespace pictavelo {

void WriteStyleSheet(const AlbumSettings& settings, const std::string& backgroundImageName)
{
    namespace Folder = PageVocabulary::Folder;
    // The image is copied into Bitmaps; the url is relative to the Styles folder.
    const auto bitmaps = std::string("../").append(Folder::kBitmaps);
    const auto background =
        backgroundImageName.empty() ? std::string() : HtmlEncoding::CssUrl(bitmaps, backgroundImageName);
    PageText sheet;
    for (const auto& rule :
         {StyleRules::Title(settings), StyleRules::Section(settings), StyleRules::Content(settings),
          StyleRules::Caption(settings), StyleRules::Photo(background), StyleRules::UnvisitedLink(settings),
          StyleRules::VisitedLink(settings), StyleRules::HoveredLink(settings)})
        sheet.Line(rule);
    sheet.WriteTo(PathText::Join(settings.AlbumFolder(), Folder::kStyles, PageVocabulary::kStyleSheet));
}

}  // namespace pictavelo
