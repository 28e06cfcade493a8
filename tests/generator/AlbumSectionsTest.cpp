/*
 * Checks how photo file names become titles, how folders become section names, and how photos met
 * one by one are grouped into sections. The titles and section names are tables of cases run by
 * parameterized tests. The grouping tests play the walk by hand: AddPhoto is called once per photo
 * in walk order, and from then on a photo is known by its sequence, the zero-based position of
 * that call. PlaceOf, RecordPhotoPage and NeighboursOf all take that sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestHelpers.h"
#include "generator/AlbumSections.h"
#include "generator/ShownTitle.h"

namespace pictavelo {
namespace {

struct TitleCase {
    const char* fileName;
    const char* title;
};

class PhotoTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(PhotoTitleTest, DropsLeadingNumbersAndMarksAndTheExtension)
{
    EXPECT_EQ(PhotoTitleFromFileName(GetParam().fileName), GetParam().title);
}

// Dropping stops at the first character that sorts after '9'. "2003 Holiday 001.jpg" loses "2003 "
// but keeps the 001 at its end, and '_' stays. The last case starts with byte 0xC3, negative as a
// signed char, so a signed comparison with '9' would strip it.
INSTANTIATE_TEST_SUITE_P(Names, PhotoTitleTest,
                         testing::Values(TitleCase{"12-Beach.jpg", "Beach"},
                                         TitleCase{"2003 Holiday 001.jpg", "Holiday 001"},
                                         TitleCase{"(1) Party.JPG", "Party"}, TitleCase{"_beach.jpg", "_beach"},
                                         TitleCase{"0001.jpg", "No title"}, TitleCase{"1.jpg", "No title"},
                                         TitleCase{"!#$%&'()*+,-./ \"9A.jpg", "A"},
                                         // ':' sorts after '9', so it starts the title.
                                         TitleCase{"10:30 Lunch.jpg", ":30 Lunch"}, TitleCase{"x.jpg", "x"},
                                         TitleCase{"7.jpg", "No title"}, TitleCase{"Beach.jpg.jpg", "Beach.jpg"},
                                         TitleCase{"\xc3\xa9t\xc3\xa9.jpg", "\xc3\xa9t\xc3\xa9"}));

struct FolderCase {
    const char* folder;
    const char* section;
};

class SectionNameTest : public testing::TestWithParam<FolderCase> {};

TEST_P(SectionNameTest, IsTheFoldersNameAndNeverEmpty)
{
    EXPECT_EQ(SectionNameOfFolder(test::WithSeparators(GetParam().folder)), GetParam().section);
}

// The root folder has no name to take, so it falls back to "Photos", the same name a real folder
// "/Photos" gives.
INSTANTIATE_TEST_SUITE_P(Folders, SectionNameTest,
                         testing::Values(FolderCase{"/photos/Summer", "Summer"},
                                         FolderCase{"/photos/Summer/", "Summer"},
                                         FolderCase{"/photos/Summer//", "Summer"}, FolderCase{"/", "Photos"},
                                         FolderCase{"", "Photos"}, FolderCase{"/Photos", "Photos"}));

TEST(ShownTitleTest, DropsOneMoreJpgExtensionInAnyCase)
{
    EXPECT_EQ(ShownTitle("Beach.jpg"), "Beach");
    EXPECT_EQ(ShownTitle("Beach.JPG"), "Beach");
    EXPECT_EQ(ShownTitle("Beach"), "Beach");
    EXPECT_EQ(ShownTitle("No title"), "No title");
    EXPECT_EQ(ShownTitle(".jpg"), "");
}

TEST(AlbumSectionsTest, FoldersOfOneNameByteForByteFormOneSectionNumberedInWalkOrder)
{
    AlbumNames names;
    AlbumSections sections(names);
    using Place = AlbumSections::Place;
    // A Place is the section's index, from 0, then the photo's number within that section, from 1:
    // {0, 2} is the second photo of the first section.
    EXPECT_EQ(sections.AddPhoto("Summer"), (Place{0, 1}));
    EXPECT_EQ(sections.AddPhoto("summer"), (Place{1, 1}));
    EXPECT_EQ(sections.AddPhoto("Summer"), (Place{0, 2}));
    EXPECT_EQ(sections.AddPhoto("Winter"), (Place{2, 1}));

    ASSERT_EQ(sections.All().size(), 3u);
    EXPECT_EQ(sections.All()[0].name, "Summer");
    EXPECT_EQ(sections.All()[0].photoCount, 2);
    // The pages of "summer" may land on a disk that ignores letter case.
    EXPECT_EQ(sections.All()[1].pagesBase, "summer (2)");
    EXPECT_EQ(sections.PlaceOf(2), (Place{0, 2}));
    // Addresses are compared, so SectionOf must return a reference to the element in All(), not a
    // copy. Sequence 3 is the "Winter" photo, in section 2.
    EXPECT_EQ(&sections.SectionOf(sections.PlaceOf(3)), &sections.All()[2]);
}

TEST(AlbumSectionsTest, NeighboursAreTheSectionsPagesBeforeAndAfterAndNothingAtItsEnds)
{
    AlbumNames names;
    AlbumSections sections(names);
    // Walk order: L1 S1 L2 L3 S2, two sections met in turns.
    const std::vector<std::pair<std::string, std::string>> walk{
        {"Long", "L1.htm"}, {"Short", "S1.htm"}, {"Long", "L2.htm"}, {"Long", "L3.htm"}, {"Short", "S2.htm"}};
    for (const auto& [section, page] : walk) sections.AddPhoto(section);
    for (std::size_t sequence = 0; sequence < walk.size(); ++sequence)
        sections.RecordPhotoPage(sequence, walk[sequence].second);

    // Pairs of previous and next page, in walk order. L1 at sequence 0 is followed by L2 at
    // sequence 2, skipping S1 of the other section.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"", "L2.htm"}, {"", "S2.htm"}, {"L1.htm", "L3.htm"}, {"L2.htm", ""}, {"S1.htm", ""}};
    for (std::size_t sequence = 0; sequence < walk.size(); ++sequence) {
        const auto neighbours = sections.NeighboursOf(sequence);
        EXPECT_EQ(neighbours.previous, expected[sequence].first) << sequence;
        EXPECT_EQ(neighbours.next, expected[sequence].second) << sequence;
    }
}

}  // namespace
}  // namespace pictavelo
