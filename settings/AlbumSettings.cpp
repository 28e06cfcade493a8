#include "settings/AlbumSettings.h"

#include <cstdio>

#include "platform/PathText.h"

namespace pictavelo {

std::string ToHtmlColour(ColourNumber colour)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", unsigned(colour));
    const std::string digits = hex;
    // The digits read BBGGRR (or more digits for numbers past FFFFFF); the page wants RRGGBB.
    std::string html = "#";
    html.append(digits, digits.size() - 2, 2).append(digits, 2, 2).append(digits, 0, 2);
    return html;
}

std::string ChooseFontFamily(const std::string& fontStyle)
{
    if (fontStyle == "Serif") return "Georgia, \"Times New Roman\", Times, serif";
    return "Verdana, Arial, Helvetica, sans-serif";
}

void AlbumSettings::SetAlbumPath(const std::string& path)
{
    albumPath_ = path;
    albumFolder_ = PathText::FolderPart(path);
    albumFileName_ = PathText::LastComponent(path);
}

void AlbumSettings::SetCoverPhoto(const std::string& path)
{
    coverPhotoPath_ = path;
    coverPhotoName_ = PathText::LastComponent(path);
}

void AlbumSettings::SetAudioFile(const std::string& path)
{
    audioFilePath_ = path;
    audioFileName_ = PathText::LastComponent(path);
}

void AlbumSettings::SetBackImage(const std::string& path)
{
    Design.BackImage = path;
    backImageName_ = PathText::LastComponent(path);
}

void AlbumSettings::RefreshDerivedSettings()
{
    BackImagePath = Design.BackImage;
    PageBackColour = ToHtmlColour(Design.BackColour);
    TitleColour = ToHtmlColour(Design.TitleForeground);
    SectionForeColour = ToHtmlColour(Design.SectionForeground);
    SectionBackColour = ToHtmlColour(Design.SectionBackground);
    LinkColour = ToHtmlColour(Design.LinkColour);
    ContentForeColour = ToHtmlColour(Design.ContentForeground);
    ContentBackColour = ToHtmlColour(Design.ContentBackground);
    FontFamily = ChooseFontFamily(Design.Font);
}

}  // namespace pictavelo
