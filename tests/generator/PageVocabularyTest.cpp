/*
 * Checks how a photo's file name leads to its page and that page to its slide-show twin, and how
 * section pages, folder links and icons are named. The twin rule is tried on bare names and on
 * whole addresses, and the test for a slide-show page is checked against the same names. The icon
 * test compares the vocabulary with two real folders that the build passes in as macros, so it
 * depends on the files on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "generator/PageVocabulary.h"

namespace pictavelo {
namespace {

namespace fs = std::filesystem;
using namespace PageVocabulary;

struct PhotoPagesCase {
    const char* photoFile;
    const char* photoPage;
    const char* twin;
};

// Each case is followed from photo to page to twin, so a change to one rule shows up against the
// other two.
class PhotoPageNames : public testing::TestWithParam<PhotoPagesCase> {};

// The editor finds a photo page's twin by this rule; the writers name the files by it.
TEST_P(PhotoPageNames, PhotoFileGivesItsPageAndTheTwinBesideIt)
{
    EXPECT_EQ(PhotoPageName(GetParam().photoFile), GetParam().photoPage);
    EXPECT_EQ(SlideShowTwin(GetParam().photoPage), GetParam().twin);
    EXPECT_FALSE(IsSlideShowPage(GetParam().photoPage));
    EXPECT_TRUE(IsSlideShowPage(GetParam().twin));
}

// Only the last extension is replaced, in either letter case: "a.jpg.jpg" keeps its inner ".jpg"
// and gives "a.jpg.htm". The lone byte \xe9 is not valid UTF-8 and must come through unchanged.
INSTANTIATE_TEST_SUITE_P(Names, PhotoPageNames,
                         testing::Values(PhotoPagesCase{"Beach.jpg", "Beach.htm", "Beach$H.htm"},
                                         PhotoPagesCase{"(1) Lake.JPG", "(1) Lake.htm", "(1) Lake$H.htm"},
                                         PhotoPagesCase{"a.jpg.jpg", "a.jpg.htm", "a.jpg$H.htm"},
                                         PhotoPagesCase{"caf\xe9.jpg", "caf\xe9.htm", "caf\xe9$H.htm"}));

TEST(PageVocabularyTest, TheTwinOfAnAddressIsBesideIt)
{
    EXPECT_EQ(SlideShowTwin("file:///album/Pages/Beach.htm"), "file:///album/Pages/Beach$H.htm");
    EXPECT_EQ(SlideShowTwin(R"(C:\album\Pages\x.htm)"), R"(C:\album\Pages\x$H.htm)");
}

// The slide-show mark is matched in its own letter case only.
TEST(PageVocabularyTest, OnlyTheExactMarkMakesASlideShowPage)
{
    EXPECT_FALSE(IsSlideShowPage("Beach$h.htm"));
    EXPECT_FALSE(IsSlideShowPage("Beach$H.HTM"));
    EXPECT_FALSE(IsSlideShowPage("Beach$H.htm#top"));
}

TEST(PageVocabularyTest, SectionPagesAndFolderLinks)
{
    EXPECT_EQ(ListPageName("Summer"), "Summer.htm");
    EXPECT_EQ(ThumbnailPageName("Summer"), "SummerTN.htm");
    EXPECT_EQ(LinkToFolder(PageLocation::AlbumFolder, Folder::kSections, "Summer.htm"), R"(.\Sections\Summer.htm)");
    // Without a page name the link ends in its backslash, ready for a file name to be put after
    // it.
    EXPECT_EQ(LinkToFolder(PageLocation::SubFolder, Folder::kSounds), R"(..\Sounds\)");
}

// The build ships every GIF of the icons folder; the pages use the icons the vocabulary names.
TEST(PageVocabularyTest, TheShippedIconsAreTheIconsThePagesUse)
{
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(PICTAVELO_ICON_SOURCES))
        if (entry.path().extension() == ".gif") shipped.insert(entry.path().filename().string());
    // Sets make the order of the list and of the directory walk irrelevant; an icon missing on
    // either side fails the comparison.
    const std::set<std::string> named(Icon::kAll.begin(), Icon::kAll.end());
    EXPECT_EQ(shipped, named);
    for (const auto& icon : named) EXPECT_TRUE(fs::is_regular_file(fs::path(PICTAVELO_PROGRAM_FOLDER) / icon)) << icon;
}

}  // namespace
}  // namespace pictavelo
