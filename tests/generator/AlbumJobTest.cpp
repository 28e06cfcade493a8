/*
 * Checks how an AlbumJob turns a photo's path into a title and keeps the sections with their photo
 * counts and pages, together with the free functions SectionNameOfFolder and ShownTitle. Tables of
 * cases drive the title and folder tests, and each test that needs a job builds its own, so no
 * state passes between them. The page table test shows the order of calls: register the sections,
 * count the photos, prepare the table, record the pages, then look them up by slot.
 */
#include <gtest/gtest.h>

#include "TestHelpers.h"
#include "generator/AlbumJob.h"
#include "generator/ShownTitle.h"
#include "platform/FileError.h"

namespace pictavelo {
namespace {

struct TitleCase {
    const char* fileName;
    const char* title;
};

class PhotoTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(PhotoTitleTest, DropsLeadingNumbersAndMarksAndTheExtension)
{
    AlbumJob job;
    job.CurrentFolderName = "Holiday";
    // Only the folder goes through WithSeparators; the file name is appended as the case has it,
    // so a "/" inside a name is passed on unchanged.
    job.DerivePhotoTitle(test::WithSeparators("/photos/Holiday/") + GetParam().fileName);
    EXPECT_EQ(job.CurrentPhotoTitle, GetParam().title);
    EXPECT_EQ(job.CurrentSection, "Holiday");
}

// What is dropped in front runs up to '9' in byte order: "2003 Holiday 001" loses "2003 " but
// keeps its later digits, and '_' sorts after '9' and stays. The bytes of "é" lie above 0x7F and
// must not count as negative, or they would be dropped too.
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

// Separators at the end don't count, however many there are. The root and the empty path have no
// name to give and fall back to "Photos".
INSTANTIATE_TEST_SUITE_P(Folders, SectionNameTest,
                         testing::Values(FolderCase{"/photos/Summer", "Summer"},
                                         FolderCase{"/photos/Summer/", "Summer"},
                                         FolderCase{"/photos/Summer//", "Summer"}, FolderCase{"/", "Photos"},
                                         FolderCase{"", "Photos"}, FolderCase{"/Photos", "Photos"}));

// DerivePhotoTitle leaves "Beach.jpg" of "Beach.jpg.jpg", and ShownTitle takes off that second
// extension. It has no fallback: ".jpg" becomes an empty text.
TEST(ShownTitleTest, DropsOneMoreJpgExtensionInAnyCase)
{
    EXPECT_EQ(ShownTitle("Beach.jpg"), "Beach");
    EXPECT_EQ(ShownTitle("Beach.JPG"), "Beach");
    EXPECT_EQ(ShownTitle("Beach"), "Beach");
    EXPECT_EQ(ShownTitle("No title"), "No title");
    EXPECT_EQ(ShownTitle(".jpg"), "");
}

TEST(AlbumJobTest, SectionsAreFoundByExactNameFromSlotZero)
{
    AlbumJob job;
    EXPECT_TRUE(job.RegisterSection("Summer"));
    EXPECT_FALSE(job.RegisterSection("Summer"));
    EXPECT_TRUE(job.RegisterSection("summer"));
    // Slot 0 holds the empty name from the start, so the first section registered gets slot 1.
    EXPECT_EQ(job.SectionNames(), (std::vector<std::string>{"", "Summer", "summer"}));
    EXPECT_EQ(job.SectionSlot("Summer"), 1u);
    EXPECT_EQ(job.SectionSlot("summer"), 2u);
    EXPECT_THROW(job.SectionSlot("Winter"), FileError);
}

TEST(AlbumJobTest, TheRootSectionRegistersOnceButCountsInSlotZero)
{
    AlbumJob job;
    EXPECT_TRUE(job.RegisterSection(""));
    EXPECT_FALSE(job.RegisterSection(""));
    EXPECT_EQ(job.SectionNames().size(), 2u);
    EXPECT_EQ(job.SectionSlot(""), 0u);
    EXPECT_EQ(job.CountPhoto(""), 1);
    // Registering "" appended a second empty name, but the lookup finds slot 0 first, so the count
    // goes there and slot 1 stays at 0.
    EXPECT_EQ(job.SectionPhotoCounts(), (std::vector<std::int32_t>{1, 0}));
}

TEST(AlbumJobTest, PageTableHoldsEachSectionsPagesAndEmptyEntriesBeyond)
{
    AlbumJob job;
    job.RegisterSection("Long");
    job.RegisterSection("Short");
    for (int i = 1; i <= 7; ++i) job.CountPhoto("Long");
    for (int i = 1; i <= 3; ++i) job.CountPhoto("Short");
    job.PreparePhotoPageTable();
    // Preparing the table sets the counts back to zero; RecordPhotoPage then counts up again to
    // the same 7 and 3.
    EXPECT_EQ(job.SectionPhotoCounts(), (std::vector<std::int32_t>{0, 0, 0}));

    for (int i = 1; i <= 7; ++i) job.RecordPhotoPage("Long", "L" + std::to_string(i) + ".jpg");
    for (int i = 1; i <= 3; ++i) job.RecordPhotoPage("Short", "S" + std::to_string(i) + ".JPG");
    EXPECT_EQ(job.SectionPhotoCounts(), (std::vector<std::int32_t>{0, 7, 3}));
    EXPECT_EQ(job.PhotoPage(1, 7), "L7.htm");
    EXPECT_EQ(job.PhotoPage(2, 3), "S3.htm");
    // Pages are numbered from 1. "Short" has three, so 4 to 7 lie within the length of "Long" and
    // 8 beyond both; all of them read as empty.
    for (int k : {0, 4, 5, 7, 8}) EXPECT_EQ(job.PhotoPage(2, k), "") << k;

    job.ResetAlbumJob();
    EXPECT_EQ(job.SectionNames(), std::vector<std::string>{""});
    EXPECT_EQ(job.SectionPhotoCounts(), std::vector<std::int32_t>{0});
    EXPECT_EQ(job.PhotoPage(0, 1), "");
}

}  // namespace
}  // namespace pictavelo
