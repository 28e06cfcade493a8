/*
 * Builds each CSS rule as one string, joining fixed text with the font and colours of a PageStyle.
 * The builders share no state and depend only on their arguments, so they can be called in any
 * order; whoever puts several rules into one sheet decides how they follow each other. Class names
 * come from PageVocabulary, and the dot that makes them selectors is added here.
 */
#include "generator/StyleRules.h"

#include "generator/PageVocabulary.h"

namespace pictavelo::StyleRules {

namespace {

namespace StyleClass = PageVocabulary::StyleClass;

// The pieces joined with nothing between them.
template <typename... Pieces>
std::string Joined(const Pieces&... pieces)
{
    // The comma fold appends the pieces from left to right. Each must convert to std::string_view,
    // so literals, strings and views can be mixed.
    std::string text;
    (text.append(std::string_view(pieces)), ...);
    return text;
}

}  // namespace

std::string Title(const PageStyle& style)
{
    return Joined(".", StyleClass::kTitle, " {font-family: ", style.FontFamily,
                  "; font-size: 16pt; color: ", style.TitleForeground,
                  "; text-align: left; white-space: pre; margin-top: 0px; margin-right: 0px; margin-bottom: 4px; "
                  "margin-left: 2px}");
}

std::string Section(const PageStyle& style)
{
    return Joined(".", StyleClass::kSection, " {font-family: ", style.FontFamily,
                  "; font-size: 14pt; color: ", style.SectionForeground,
                  "; background-color: ", style.SectionBackground,
                  "; text-align: left; white-space: pre; margin-top: 0px; margin-right: 0px; margin-bottom: 0px; "
                  "margin-left: 2px}");
}

std::string Content(const PageStyle& style)
{
    return Joined(".", StyleClass::kContent, " {font-family: ", style.FontFamily,
                  "; font-size: 10pt; color: ", style.ContentForeground,
                  "; background-color: ", style.ContentBackground,
                  "; margin-top: 2px; margin-left: 2px; margin-bottom: 0px}");
}

std::string Caption(const PageStyle& style)
{
    return Joined(".", StyleClass::kCaption, " {font-family: ", style.FontFamily,
                  "; font-size: 10pt; color: ", style.ContentForeground, "}");
}

std::string Photo(std::string_view backgroundUrl)
{
    // Without an image the whole declaration is left out, as a background-image with no value is
    // invalid CSS. The url goes in as given, so the caller must have escaped it.
    if (backgroundUrl.empty()) return Joined(".", StyleClass::kPhoto, " {width: 100%}");
    return Joined(".", StyleClass::kPhoto, " {background-image: ", backgroundUrl, "; width: 100%}");
}

std::string Message(const PageStyle& style)
{
    return Joined(".", StyleClass::kMessage, " {font-family: ", style.FontFamily,
                  "; font-size: 10pt; color: ", style.TitleForeground,
                  "; text-align: center; white-space: pre; margin-top: 0px; margin-right: 0px; margin-bottom: 4px; "
                  "margin-left: 2px}");
}

std::string UnvisitedLink(const PageStyle& style)
{
    return Joined("a:link {color: ", style.ContentForeground, "; text-decoration: none}");
}

std::string VisitedLink(const PageStyle& style)
{
    return Joined("a:visited {color: ", style.ContentForeground, "; text-decoration: none}");
}

std::string HoveredLink(const PageStyle& style)
{
    // This selector is as specific as a:link and a:visited, so a sheet must place it after them,
    // or their colour and missing underline win.
    return Joined("a:hover {text-decoration: underline; color: ", style.LinkColour, "}");
}

}  // namespace pictavelo::StyleRules
