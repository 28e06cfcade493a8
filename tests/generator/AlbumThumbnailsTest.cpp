#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>

#include "AlbumTestSupport.h"
#include "platform/FileSystem.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace pictavelo::test {
namespace {

using namespace std::chrono_literals;
namespace Folder = PageVocabulary::Folder;

// A tree of two real photos and one file that only has a photo's name, for an album with
// small thumbnails.
class AlbumThumbnailsTest : public AlbumFixture {
protected:
    AlbumThumbnailsTest()
    {
        const auto jpeg = ReadFile(fs::path(PICTAVELO_TEST_DATA) / "photos" / "gradient.jpg");
        WriteFile(Photos() / "1 Beach.jpg", jpeg);
        WriteFile(Photos() / "2 Pier.jpg", jpeg);
        MakePhotos(Photos(), {"3 Notes.jpg"});
        settings = SettingsFor(Photos());
        settings.Design.Thumbnails = true;
    }

    fs::path Album() const { return temp.Path() / "album"; }
    fs::path ThumbnailOf(const std::string& photo) const { return Album() / Folder::kThumbnails / photo; }
    std::string ThumbnailPage() const { return ReadFile(Album() / Folder::kSections / "photosTN.htm"); }

    AlbumSettings settings;
};

TEST_F(AlbumThumbnailsTest, CellsShowTheThumbnailsAndAPhotoWithoutOneWhole)
{
    const auto tree = TreeContents(Photos());
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);

    EXPECT_TRUE(ReadFile(ThumbnailOf("1 Beach.jpg")).starts_with("\xFF\xD8"));
    EXPECT_LT(fs::file_size(ThumbnailOf("1 Beach.jpg")), fs::file_size(Photos() / "1 Beach.jpg"));
    EXPECT_FALSE(fs::exists(ThumbnailOf("3 Notes.jpg")));
    const auto page = ThumbnailPage();
    EXPECT_NE(page.find(R"(<img src="..\Thumbnails\1 Beach.jpg")"), std::string::npos) << page;
    EXPECT_NE(page.find(R"(<img src="..\Thumbnails\2 Pier.jpg")"), std::string::npos);
    EXPECT_NE(page.find(R"(<img src="..\Photos\3 Notes.jpg")"), std::string::npos);
    EXPECT_EQ(TreeContents(Photos()), tree);

    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.shown[0].text,
              "No thumbnail could be made of the photos below; the thumbnail page shows them "
              "whole:\r\n\"" +
                  CoreText(Photos() / "3 Notes.jpg") + "\": Not a JPEG file");
    EXPECT_EQ(messages.shown[1].icon, MessageIcon::Information);
}

TEST_F(AlbumThumbnailsTest, WithoutThemTheAlbumHasNoThumbnailsFolder)
{
    settings.Design.Thumbnails = false;
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_FALSE(fs::exists(Album() / Folder::kThumbnails));
    EXPECT_NE(ThumbnailPage().find(R"(<img src="..\Photos\1 Beach.jpg")"), std::string::npos);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(AlbumThumbnailsTest, AThumbnailIsMadeAgainOnlyWhenItsPhotoOrItChanged)
{
    WriteFile(Photos() / "4 Cove.jpg", ReadFile(Photos() / "1 Beach.jpg"));
    // Made a while ago: the album's record trusts the stamps of photos not changed as they were stamped.
    for (const auto* photo : {"1 Beach.jpg", "2 Pier.jpg", "4 Cove.jpg"})
        fs::last_write_time(Photos() / photo, fs::file_time_type::clock::now() - 24h);
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    const auto made = ReadFile(ThumbnailOf("1 Beach.jpg"));
    const auto beach = FileSystem::PhotoStampOf(CoreText(ThumbnailOf("1 Beach.jpg")));
    const auto pier = FileSystem::PhotoStampOf(CoreText(ThumbnailOf("2 Pier.jpg")));
    fs::last_write_time(Photos() / "2 Pier.jpg", fs::last_write_time(Photos() / "2 Pier.jpg") + 1s);
    WriteFile(ThumbnailOf("4 Cove.jpg"), "changed");

    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_EQ(FileSystem::PhotoStampOf(CoreText(ThumbnailOf("1 Beach.jpg"))), beach);
    EXPECT_NE(FileSystem::PhotoStampOf(CoreText(ThumbnailOf("2 Pier.jpg"))), pier);
    EXPECT_EQ(ReadFile(ThumbnailOf("2 Pier.jpg")), made);
    EXPECT_EQ(ReadFile(ThumbnailOf("4 Cove.jpg")), made);
}

// Past 2262, nanoseconds since 1970 no longer fit in 64 bits, the C++ library's file times
// among them; a camera with its clock set wrong dates its photos there all the same.
TEST_F(AlbumThumbnailsTest, APhotoDatedAfter2262GetsItsCopyAndThumbnail)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows counts file times in 100 nanoseconds since 1601, up to the year 30828";
#else
    const auto in2300 = std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(2300) / 1 / 1));
    const std::array<timespec, 2> times{{{0, UTIME_OMIT}, {in2300.time_since_epoch().count(), 0}}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (Photos() / "1 Beach.jpg").c_str(), times.data(), 0), 0);

    const auto result = Create(settings);
    ASSERT_EQ(result.outcome, CreateAlbumResult::Outcome::Created) << result.message;
    const auto copy = CoreText(Album() / Folder::kPhotos / "1 Beach.jpg");
    EXPECT_EQ(ReadFile(copy), ReadFile(Photos() / "1 Beach.jpg"));
    EXPECT_EQ(FileSystem::StampOf(copy), FileSystem::StampOf(CoreText(Photos() / "1 Beach.jpg")));
    EXPECT_TRUE(ReadFile(ThumbnailOf("1 Beach.jpg")).starts_with("\xFF\xD8"));

    // Made again too: a photo dated after the moment it is stamped is copied again each time,
    // as its stamp can't be trusted.
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_TRUE(ReadFile(ThumbnailOf("1 Beach.jpg")).starts_with("\xFF\xD8"));
#endif
}

// A backup made with hard links ("cp -al") shares the album's files: the album made again
// writes files of its own and leaves the backup's as they were, down to their times.
TEST_F(AlbumThumbnailsTest, AHardLinkedBackupIsLeftAsItWas)
{
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    const auto backup = temp.Path() / "backup";
    // The album's own files may be listed before its folders.
    fs::create_directory(backup);
    for (const auto& entry : fs::recursive_directory_iterator(Album())) {
        const auto name = backup / entry.path().lexically_relative(Album());
        if (entry.is_directory()) fs::create_directories(name);
        else fs::create_hard_link(entry.path(), name);
    }
    const auto TimesBelow = [](const fs::path& folder) {
        std::map<fs::path, fs::file_time_type> times;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) times[entry.path()] = entry.last_write_time();
        return times;
    };
    const auto backupTree = TreeContents(backup);
    const auto backupTimes = TimesBelow(backup);

    WriteFile(Photos() / "2 Pier.jpg", ReadFile(Photos() / "2 Pier.jpg") + "and more");
    settings.AlbumTitle = "Our Trip";
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_EQ(ReadFile(Album() / Folder::kPhotos / "2 Pier.jpg"), ReadFile(Photos() / "2 Pier.jpg"));
    EXPECT_NE(ReadFile(Album() / "album.htm"), backupTree.at("album.htm"));
    EXPECT_EQ(TreeContents(backup), backupTree);
    EXPECT_EQ(TimesBelow(backup), backupTimes);
}

TEST_F(AlbumThumbnailsTest, APhotoThatNoLongerDecodesLosesItsThumbnail)
{
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    WriteFile(Photos() / "1 Beach.jpg", "no longer a photo");
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_FALSE(fs::exists(ThumbnailOf("1 Beach.jpg")));
    EXPECT_NE(ThumbnailPage().find(R"(<img src="..\Photos\1 Beach.jpg")"), std::string::npos);
}

TEST_F(AlbumThumbnailsTest, AThumbnailThatCantBeWrittenStopsTheRunNamingIt)
{
    fs::create_directories(ThumbnailOf("2 Pier.jpg") / "a folder where the thumbnail goes");
    const auto result = Create(settings);
    EXPECT_EQ(result.outcome, CreateAlbumResult::Outcome::Failed);
    EXPECT_EQ(result.message, "The album could not be created.\r\nCannot write \"" +
                                  CoreText(ThumbnailOf("2 Pier.jpg")) + "\": " + kCauseFolderInTheWay);
    EXPECT_EQ(result.problemPath, CoreText(ThumbnailOf("2 Pier.jpg")));
    EXPECT_TRUE(fs::is_directory(ThumbnailOf("2 Pier.jpg") / "a folder where the thumbnail goes"));
}

// Without thumbnails the album writes nothing there, so a folder of that name may hold the photos.
TEST_F(AlbumThumbnailsTest, WithoutThemAFolderNamedThumbnailsMayHoldThePhotos)
{
    fs::rename(Photos(), temp.Path() / Folder::kThumbnails);
    settings = SettingsFor(temp.Path() / Folder::kThumbnails, ".");
    const auto tree = TreeContents(temp.Path() / Folder::kThumbnails);
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_EQ(TreeContents(temp.Path() / Folder::kThumbnails), tree);
    EXPECT_TRUE(fs::exists(temp.Path() / Folder::kPhotos / "1 Beach.jpg"));
}

// An album inside its photo tree never walks its own folders, thumbnails included, also
// when this run makes none.
TEST_F(AlbumThumbnailsTest, AnEarlierAlbumsThumbnailsAreNoPhotos)
{
    settings.Design.Thumbnails = false;
    settings.SetAlbumPath(CoreText(Photos() / "album" / "album.htm"));
    WriteFile(Photos() / "album" / Folder::kThumbnails / "1 Beach.jpg", "a thumbnail");
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_FALSE(fs::exists(Photos() / "album" / Folder::kSections / "Thumbnails.htm"));
    EXPECT_FALSE(fs::exists(Photos() / "album" / Folder::kPages / "1 Beach (2).htm"));
}

}  // namespace
}  // namespace pictavelo::test
