#include "generator/StyleSheet.h"

#include "generator/HtmlEncoding.h"
#include "generator/PageText.h"
#include "platform/PathText.h"

namespace pictavelo {

void WriteStyleSheet(const AlbumSettings& settings)
{
    const auto& font = settings.FontFamily;
    PageText sheet;
    sheet.Line(".title {font-family: ", font, "; font-size: 16pt; color: ", settings.TitleColour,
               "; text-align: left; white-space: pre; margin-top: 0px; margin-right: 0px; margin-bottom: 4px; "
               "margin-left: 2px}");
    sheet.Line(".section {font-family: ", font, "; font-size: 14pt; color: ", settings.SectionForeColour,
               "; background-color: ", settings.SectionBackColour,
               "; text-align: left; white-space: pre; margin-top: 0px; margin-right: 0px; margin-bottom: 0px; "
               "margin-left: 2px}");
    sheet.Line(".content {font-family: ", font, "; font-size: 10pt; color: ", settings.ContentForeColour,
               "; background-color: ", settings.ContentBackColour, "; margin-top: 2px; margin-left: 2px; margin-bottom: 0px}");
    sheet.Line(".caption {font-family: ", font, "; font-size: 10pt; color: ", settings.ContentForeColour, "}");
    sheet.Open(".photo {");
    // The image is copied into Bitmaps; the url is relative to the Styles folder.
    if (!settings.BackImagePath.empty())
        sheet.Open("background-image: ", HtmlEncoding::CssUrl("../Bitmaps", settings.BackImageName()), "; ");
    sheet.Line("width: 100%}");
    sheet.Line("a:link {color: ", settings.ContentForeColour, "; text-decoration: none}");
    sheet.Line("a:visited {color: ", settings.ContentForeColour, "; text-decoration: none}");
    sheet.Line("a:hover {text-decoration: underline; color: ", settings.LinkColour, "}");
    sheet.WriteTo(PathText::Join(settings.AlbumFolder(), "Styles", "styles.css"));
}

}  // namespace pictavelo
