#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "settings/AlbumSettings.h"

namespace pictavelo {
namespace {

struct ColourCase {
    ColourNumber number;
    const char* html;
};

class ToHtmlColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ToHtmlColourTest, GivesRedGreenBlueInUpperCase) { EXPECT_EQ(ToHtmlColour(GetParam().number), GetParam().html); }

INSTANTIATE_TEST_SUITE_P(Colours, ToHtmlColourTest,
                         testing::Values(ColourCase{0, "#000000"}, ColourCase{255, "#FF0000"},
                                         ColourCase{0xFF0000, "#0000FF"}, ColourCase{16777215, "#FFFFFF"},
                                         ColourCase{12615680, "#0080C0"}, ColourCase{8388608, "#000080"},
                                         ColourCase{14737632, "#E0E0E0"}, ColourCase{0x0A0B0C, "#0C0B0A"},
                                         // Past FFFFFF the same three picks apply to the longer digits.
                                         ColourCase{0x12345678, "#783412"}, ColourCase{0x1000000, "#000010"}));

TEST(ChooseFontFamilyTest, SerifOnlyForTheExactEntry)
{
    const std::string serif = "Georgia, \"Times New Roman\", Times, serif";
    const std::string sans = "Verdana, Arial, Helvetica, sans-serif";
    EXPECT_EQ(ChooseFontFamily("Serif"), serif);
    EXPECT_EQ(ChooseFontFamily("serif"), sans);
    EXPECT_EQ(ChooseFontFamily("Sans-serif"), sans);
    EXPECT_EQ(ChooseFontFamily(""), sans);
}

TEST(AlbumSettingsTest, DefaultDesignEncodesToTheDefaultColours)
{
    AlbumSettings settings;
    settings.RefreshDerivedSettings();
    EXPECT_EQ(settings.PageBackColour, "#FFFFFF");
    EXPECT_EQ(settings.TitleColour, "#000000");
    EXPECT_EQ(settings.SectionForeColour, "#FFFFFF");
    EXPECT_EQ(settings.SectionBackColour, "#0080C0");
    EXPECT_EQ(settings.LinkColour, "#FF0000");
    EXPECT_EQ(settings.ContentForeColour, "#000080");
    EXPECT_EQ(settings.ContentBackColour, "#E0E0E0");
    EXPECT_EQ(settings.FontFamily, "Verdana, Arial, Helvetica, sans-serif");
}

TEST(AlbumSettingsTest, PathsSplitIntoFolderAndName)
{
    AlbumSettings settings;
    settings.SetAlbumPath(test::WithSeparators("/albums/trip/album.htm"));
    EXPECT_EQ(settings.AlbumFolder(), test::WithSeparators("/albums/trip"));
    EXPECT_EQ(settings.AlbumFileName(), "album.htm");
    // In the root the folder is empty, as a drive root gives just the drive.
    settings.SetAlbumPath(test::WithSeparators("/album.htm"));
    EXPECT_EQ(settings.AlbumFolder(), "");
    EXPECT_EQ(settings.AlbumFileName(), "album.htm");
}

TEST(AlbumSettingsTest, BackImageNameFollowsTheBoxAndPathFollowsOnRefresh)
{
    AlbumSettings settings;
    settings.SetBackImage(test::WithSeparators("/themes/paper.gif"));
    EXPECT_EQ(settings.BackImageName(), "paper.gif");
    EXPECT_EQ(settings.BackImagePath, "");
    settings.RefreshDerivedSettings();
    EXPECT_EQ(settings.BackImagePath, test::WithSeparators("/themes/paper.gif"));
}

}  // namespace
}  // namespace pictavelo
