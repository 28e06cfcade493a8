#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "TestHelpers.h"
#include "platform/FileSystem.h"

namespace pictavelo {
namespace {

using test::TemporaryFolder;
namespace fs = std::filesystem;

#ifdef _WIN32
constexpr std::int64_t kFileTimeUnitsPerSecond = 10'000'000;
#else
constexpr std::int64_t kFileTimeUnitsPerSecond = 1'000'000'000;
#endif

FileSystem::PhotoStamp StampOf(const std::string& path)
{
    const auto stamp = FileSystem::PhotoStampOf(path);
    EXPECT_TRUE(stamp) << path;
    return stamp.value_or(FileSystem::PhotoStamp{});
}

// Touches a file of its own until the file system's clock has gone past time: a change within
// the same tick of that clock would be given the same time.
void LetTheFileClockPass(const std::string& scratch, std::int64_t time)
{
    do {
        test::WriteFile(scratch, "tick");
    } while (StampOf(scratch).changed <= time);
}

// Changes that leave the photo's size and modification time as they were, as a tool that
// restores them does.
struct StampCase {
    const char* what;
    void (*change)(const std::string& photo, std::int64_t modified);
    bool sameIdentity;
    bool sameStamp;
};

const StampCase kStampCases[] = {
    {"Untouched", [](const std::string&, std::int64_t) {}, true, true},
    {"RewrittenInPlace",
     [](const std::string& photo, std::int64_t modified) {
         test::WriteFile(photo, "JPEG two");
         FileSystem::SetModificationTime(photo, modified);
     },
     true, false},
    {"RenamedOver",
     [](const std::string& photo, std::int64_t modified) {
         const auto other = photo + ".other";
         test::WriteFile(other, "JPEG one");
         FileSystem::SetModificationTime(other, modified);
         fs::rename(other, photo);
     },
     false, false},
};

class PhotoStampTest : public testing::TestWithParam<StampCase> {};

TEST_P(PhotoStampTest, TellsAChangeThatKeepsSizeAndTime)
{
    TemporaryFolder temp;
    const auto photo = temp / "photo.jpg";
    test::WriteFile(photo, "JPEG one");
    const auto before = StampOf(photo);
    LetTheFileClockPass(temp / "scratch", before.changed);

    GetParam().change(photo, before.modified);
    const auto after = StampOf(photo);
    EXPECT_EQ(after.size, before.size);
    EXPECT_EQ(after.modified, before.modified);
    EXPECT_EQ(after.device == before.device && after.identity == before.identity, GetParam().sameIdentity);
    EXPECT_EQ(after == before, GetParam().sameStamp);
}

INSTANTIATE_TEST_SUITE_P(Changes, PhotoStampTest, testing::ValuesIn(kStampCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(PhotoStampOfTest, GivesNothingWithoutARegularFile)
{
    TemporaryFolder temp;
    fs::create_directory(temp.Path() / "folder");
    EXPECT_FALSE(FileSystem::PhotoStampOf(temp / "folder"));
    EXPECT_FALSE(FileSystem::PhotoStampOf(temp / "missing.jpg"));
}

TEST(PhotoStampOfTest, FollowsALinkToThePhoto)
{
#ifdef _WIN32
    GTEST_SKIP() << "making symbolic links takes a privilege on Windows";
#else
    TemporaryFolder temp;
    test::WriteFile(temp.Path() / "photo.jpg", "JPEG one");
    fs::create_symlink(temp.Path() / "photo.jpg", temp.Path() / "link.jpg");
    EXPECT_EQ(StampOf(temp / "link.jpg"), StampOf(temp / "photo.jpg"));
#endif
}

// The present time in the units of the file times: a file just written is no later than it,
// and not an hour earlier.
TEST(FileTimeNowTest, CountsInTheUnitsOfFileTimes)
{
    TemporaryFolder temp;
    test::WriteFile(temp.Path() / "photo.jpg", "JPEG one");
    const auto now = FileSystem::FileTimeNow();
    const auto stamp = StampOf(temp / "photo.jpg");
    EXPECT_LE(stamp.modified, now);
    EXPECT_GT(stamp.modified, now - 3600 * kFileTimeUnitsPerSecond);
    EXPECT_LE(stamp.changed, now);
}

}  // namespace
}  // namespace pictavelo
