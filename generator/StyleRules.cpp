#include "generator/StyleRules.h"

#include "generator/PageVocabulary.h"

namespace pictavelo::StyleRules {

namespace {

namespace StyleClass = PageVocabulary::StyleClass;

// The pieces joined with nothing between them.
template <typename... Pieces>
std::string Joined(const Pieces&... pieces)
{
    std::string text;
    (text.append(std::string_view(pieces)), ...);
    return text;
}

}  // namespace

std::string Title(const AlbumSettings& settings)
{
    return Joined(".", StyleClass::kTitle, " {font-family: ", settings.FontFamily,
                  "; font-size: 16pt; color: ", settings.TitleColour,
                  "; text-align: left; white-space: pre; margin-top: 0px; margin-right: 0px; margin-bottom: 4px; "
                  "margin-left: 2px}");
}

std::string Section(const AlbumSettings& settings)
{
    return Joined(".", StyleClass::kSection, " {font-family: ", settings.FontFamily,
                  "; font-size: 14pt; color: ", settings.SectionForeColour,
                  "; background-color: ", settings.SectionBackColour,
                  "; text-align: left; white-space: pre; margin-top: 0px; margin-right: 0px; margin-bottom: 0px; "
                  "margin-left: 2px}");
}

std::string Content(const AlbumSettings& settings)
{
    return Joined(".", StyleClass::kContent, " {font-family: ", settings.FontFamily,
                  "; font-size: 10pt; color: ", settings.ContentForeColour,
                  "; background-color: ", settings.ContentBackColour,
                  "; margin-top: 2px; margin-left: 2px; margin-bottom: 0px}");
}

std::string Caption(const AlbumSettings& settings)
{
    return Joined(".", StyleClass::kCaption, " {font-family: ", settings.FontFamily,
                  "; font-size: 10pt; color: ", settings.ContentForeColour, "}");
}

std::string Photo(std::string_view backgroundUrl)
{
    if (backgroundUrl.empty()) return Joined(".", StyleClass::kPhoto, " {width: 100%}");
    return Joined(".", StyleClass::kPhoto, " {background-image: ", backgroundUrl, "; width: 100%}");
}

std::string Message(const AlbumSettings& settings)
{
    return Joined(".", StyleClass::kMessage, " {font-family: ", settings.FontFamily,
                  "; font-size: 10pt; color: ", settings.TitleColour,
                  "; text-align: center; white-space: pre; margin-top: 0px; margin-right: 0px; margin-bottom: 4px; "
                  "margin-left: 2px}");
}

std::string UnvisitedLink(const AlbumSettings& settings)
{
    return Joined("a:link {color: ", settings.ContentForeColour, "; text-decoration: none}");
}

std::string VisitedLink(const AlbumSettings& settings)
{
    return Joined("a:visited {color: ", settings.ContentForeColour, "; text-decoration: none}");
}

std::string HoveredLink(const AlbumSettings& settings)
{
    return Joined("a:hover {text-decoration: underline; color: ", settings.LinkColour, "}");
}

}  // namespace pictavelo::StyleRules
