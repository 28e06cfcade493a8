/*
 * Checks how design settings become the text a page's style uses: a colour number turns into
 * #RRGGBB, a font entry into a font-family list. The two conversions are tested alone, then
 * together through PageStyle::Of on a whole DesignSettings. The tests share no state, so their
 * order doesn't matter.
 */
#include <gtest/gtest.h>

#include "generator/PageStyle.h"

namespace pictavelo {
namespace {

// Red sits in the number's lowest byte and blue in the highest of three: 12615680 is 0xC08000, so
// the html reads 00, 80, C0.
struct ColourCase {
    ColourNumber number;
    const char* html;
};

class ToHtmlColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ToHtmlColourTest, GivesRedGreenBlueInUpperCase) { EXPECT_EQ(ToHtmlColour(GetParam().number), GetParam().html); }

// Red is the last two hex digits, green the third and fourth from the left, blue the first two:
// 12345678 gives 78, 34, 12. Small numbers count as padded to six digits.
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
    // The match is case-sensitive, and an unknown or empty entry falls back to sans-serif instead
    // of failing.
    EXPECT_EQ(ChooseFontFamily("Serif"), serif);
    EXPECT_EQ(ChooseFontFamily("serif"), sans);
    EXPECT_EQ(ChooseFontFamily("Sans-serif"), sans);
    EXPECT_EQ(ChooseFontFamily(""), sans);
}

TEST(PageStyleTest, TheBuiltInDesignGivesTheDefaultColours)
{
    // Two defaults are both white, so swapping them would go unnoticed here; the next test catches
    // that.
    const auto style = PageStyle::Of(DesignSettings{});
    EXPECT_EQ(style.BackColour, "#FFFFFF");
    EXPECT_EQ(style.TitleForeground, "#000000");
    EXPECT_EQ(style.SectionForeground, "#FFFFFF");
    EXPECT_EQ(style.SectionBackground, "#0080C0");
    EXPECT_EQ(style.LinkColour, "#FF0000");
    EXPECT_EQ(style.ContentForeground, "#000080");
    EXPECT_EQ(style.ContentBackground, "#E0E0E0");
    EXPECT_EQ(style.FontFamily, "Verdana, Arial, Helvetica, sans-serif");
}

TEST(PageStyleTest, EachColourComesFromItsOwnSetting)
{
    DesignSettings design;
    // Each setting gets its own red value, 1 to 7, so a mixed-up pair fails on both of its lines.
    design.BackColour = MakeColourNumber(1, 0, 0);
    design.TitleForeground = MakeColourNumber(2, 0, 0);
    design.SectionForeground = MakeColourNumber(3, 0, 0);
    design.SectionBackground = MakeColourNumber(4, 0, 0);
    design.LinkColour = MakeColourNumber(5, 0, 0);
    design.ContentForeground = MakeColourNumber(6, 0, 0);
    design.ContentBackground = MakeColourNumber(7, 0, 0);
    design.Font = "Serif";
    const auto style = PageStyle::Of(design);
    EXPECT_EQ(style.BackColour, "#010000");
    EXPECT_EQ(style.TitleForeground, "#020000");
    EXPECT_EQ(style.SectionForeground, "#030000");
    EXPECT_EQ(style.SectionBackground, "#040000");
    EXPECT_EQ(style.LinkColour, "#050000");
    EXPECT_EQ(style.ContentForeground, "#060000");
    EXPECT_EQ(style.ContentBackground, "#070000");
    EXPECT_EQ(style.FontFamily, "Georgia, \"Times New Roman\", Times, serif");
}

}  // namespace
}  // namespace pictavelo
