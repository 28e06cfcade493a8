/*
 * Makes an album twice from the same photos and checks which copies the second run leaves alone. A
 * test plants a marker of the photo's own size in a copy and sets the copy's time to the photo's,
 * so that the copy passes for current: if the marker survives, the run did not copy the photo. The
 * stale cases start from that same state, change the photo or the copy, and expect a fresh copy.
 * The last test compares an album made twice with one made once in another folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "AlbumTestSupport.h"
#include "generator/AlbumRecord.h"

namespace pictavelo::test {
namespace {

using namespace std::chrono_literals;

// A tree of three photos, made a while ago, and an album of it made once already.
class QuickRecreationTest : public AlbumFixture {
protected:
    // kLastYear is declared further down but is ready here, since members are initialized before
    // the constructor's body runs.
    QuickRecreationTest()
    {
        MakePhotos(Photos(), {"1 Beach.jpg", "2 Pier.jpg", "Summer/3 Dunes.jpg"});
        for (const auto& photo : {"1 Beach.jpg", "2 Pier.jpg", "Summer/3 Dunes.jpg"})
            fs::last_write_time(Below(Photos(), photo), kLastYear);
    }

    fs::path Album() const { return temp.Path() / "album"; }
    // Copies lie side by side in one folder, whatever folder the photo came from: "Summer/3
    // Dunes.jpg" is looked up as "3 Dunes.jpg".
    fs::path CopyOf(const std::string& photo) const { return Album() / PageVocabulary::Folder::kPhotos / photo; }

    // The callback runs after the first album is complete, so it can change copies that exist and
    // photos the record already knows. If the first run fails, neither the callback nor the second
    // run happens.
    void CreateTwice(const std::function<void()>& between)
    {
        ASSERT_EQ(Create(SettingsFor(Photos())).outcome, CreateAlbumResult::Outcome::Created);
        between();
        ASSERT_EQ(Create(SettingsFor(Photos())).outcome, CreateAlbumResult::Outcome::Created)
            << messages.shown.back().text;
    }

    // What a copy holds when the second run left it alone: the same size as the photo.
    static constexpr char kLeftAlone[] = "JPEG 1 Beach.jpX";
    // Taken once for each test, so that photos and planted copies get exactly the same time;
    // asking the clock again would give a slightly different one.
    const fs::file_time_type kLastYear = fs::file_time_type::clock::now() - 365 * 24h;
};

TEST_F(QuickRecreationTest, CopiesKeepThePhotosModificationTimes)
{
    ASSERT_EQ(Create(SettingsFor(Photos())).outcome, CreateAlbumResult::Outcome::Created);
    // Compared with the photo's own time: the file system keeps times to its own precision.
    EXPECT_EQ(fs::last_write_time(CopyOf("1 Beach.jpg")), fs::last_write_time(Photos() / "1 Beach.jpg"));
    EXPECT_EQ(fs::last_write_time(CopyOf("3 Dunes.jpg")), fs::last_write_time(Photos() / "Summer/3 Dunes.jpg"));
}

TEST_F(QuickRecreationTest, ACurrentCopyIsNotCopiedAgain)
{
    CreateTwice([&] {
        WriteFile(CopyOf("1 Beach.jpg"), kLeftAlone);
        // Writing the marker gave the copy the present time. Without setting it back the copy
        // would count as stale and the marker would be overwritten.
        fs::last_write_time(CopyOf("1 Beach.jpg"), kLastYear);
    });
    EXPECT_EQ(ReadFile(CopyOf("1 Beach.jpg")), kLeftAlone);
}

#ifndef _WIN32
TEST_F(QuickRecreationTest, ACurrentCopyOfALinkedPhotoIsNotCopiedAgain)
{
    WriteFile(temp.Path() / "elsewhere" / "4 Cliffs.jpg", "JPEG 4 Cliffs.jpg");
    // The time is set on the file the link leads to, as that is the time a look through the link
    // reports.
    fs::last_write_time(temp.Path() / "elsewhere" / "4 Cliffs.jpg", kLastYear);
    fs::create_symlink(temp.Path() / "elsewhere" / "4 Cliffs.jpg", Photos() / "4 Cliffs.jpg");
    CreateTwice([&] {
        WriteFile(CopyOf("4 Cliffs.jpg"), "JPEG 4 Cliffs.jpX");
        // The time is read back from the file rather than taken from kLastYear, so both have been
        // through the file system's rounding.
        fs::last_write_time(CopyOf("4 Cliffs.jpg"), fs::last_write_time(temp.Path() / "elsewhere" / "4 Cliffs.jpg"));
    });
    EXPECT_EQ(ReadFile(CopyOf("4 Cliffs.jpg")), "JPEG 4 Cliffs.jpX");
}
#endif

struct StaleCopyCase {
    const char* name;
    std::function<void(const fs::path& photo, const fs::path& copy)> change;
};

class QuickRecreationStaleTest : public QuickRecreationTest, public testing::WithParamInterface<StaleCopyCase> {};

TEST_P(QuickRecreationStaleTest, CopiesThePhotoAgain)
{
    const auto photo = Photos() / "1 Beach.jpg";
    CreateTwice([&] {
        WriteFile(CopyOf("1 Beach.jpg"), kLeftAlone);
        fs::last_write_time(CopyOf("1 Beach.jpg"), kLastYear);
        // The change comes last, when the copy would otherwise be left alone, so it is what makes
        // the run copy again.
        GetParam().change(photo, CopyOf("1 Beach.jpg"));
    });
    // The photo is read after the run, so this also holds for the cases that changed the photo
    // itself.
    EXPECT_EQ(ReadFile(CopyOf("1 Beach.jpg")), ReadFile(photo));
    EXPECT_FALSE(fs::is_symlink(CopyOf("1 Beach.jpg")));
    EXPECT_EQ(fs::last_write_time(CopyOf("1 Beach.jpg")), fs::last_write_time(photo));
}

// Times must match exactly and in both directions: a photo one second newer makes the copy stale,
// and so does a copy one nanosecond older than its photo.
const StaleCopyCase kStaleCopies[] = {
    {"PhotoChangedItsSize", [](const fs::path& photo, const fs::path&) { WriteFile(photo, "JPEG a longer Beach"); }},
    {"PhotoTouched",
     [](const fs::path& photo, const fs::path&) { fs::last_write_time(photo, fs::last_write_time(photo) + 1s); }},
    {"CopyOfAnotherTime",
     [](const fs::path&, const fs::path& copy) { fs::last_write_time(copy, fs::last_write_time(copy) - 1ns); }},
    {"CopyOfAnotherSize", [](const fs::path&, const fs::path& copy) { WriteFile(copy, "JPEG"); }},
    {"CopyRemoved", [](const fs::path&, const fs::path& copy) { fs::remove(copy); }},
#ifndef _WIN32
    // A link reports the size and time of what it leads to; the album's copy must be a file of its own.
    {"CopyIsALinkToThePhoto",
     [](const fs::path& photo, const fs::path& copy) {
         // A link can't be created where a file already stands, so the copy has to go first.
         fs::remove(copy);
         fs::create_symlink(photo, copy);
     }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Changes, QuickRecreationStaleTest, testing::ValuesIn(kStaleCopies),
                         [](const auto& info) { return std::string(info.param.name); });

class QuickRecreationAlbumTest : public QuickRecreationTest, public testing::WithParamInterface<bool> {};

// Thumbnails or not, a second run into the album gives the album a first run makes.
TEST_P(QuickRecreationAlbumTest, LeavesTheAlbumAFirstRunMakes)
{
    // A real picture, so that a thumbnail can be made from it. One goes at the top of the tree and
    // one into a subfolder.
    const auto jpeg = ReadFile(fs::path(PICTAVELO_TEST_DATA) / "photos" / "gradient.jpg");
    WriteFile(Photos() / "2 Pier.jpg", jpeg);
    WriteFile(Photos() / "Summer/4 Rocks.jpg", jpeg);
    // Kept to show at the end that three runs changed nothing among the photos.
    const auto tree = TreeContents(Photos());
    auto settings = SettingsFor(Photos());
    settings.Design.Thumbnails = GetParam();

    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    // A second folder, never written to before, gives the album of a first run to compare with.
    auto fresh = SettingsFor(Photos(), "fresh");
    fresh.Design.Thumbnails = GetParam();
    ASSERT_EQ(Create(fresh).outcome, CreateAlbumResult::Outcome::Created);

    // The record names its own album folder.
    auto again = TreeContents(Album());
    auto first = TreeContents(temp.Path() / "fresh");
    again.erase(std::string(AlbumRecordFile::kName));
    first.erase(std::string(AlbumRecordFile::kName));
    EXPECT_EQ(again, first);
    // The two albums could also agree by both lacking thumbnails, so one thumbnail is looked for
    // by name: it must be there exactly when the switch is on.
    EXPECT_EQ(again.contains(CoreText(fs::path(PageVocabulary::Folder::kThumbnails) / "2 Pier.jpg")), GetParam());
    EXPECT_EQ(TreeContents(Photos()), tree);
}

INSTANTIATE_TEST_SUITE_P(Thumbnails, QuickRecreationAlbumTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithThumbnails" : "WithoutThumbnails"; });

}  // namespace
}  // namespace pictavelo::test
