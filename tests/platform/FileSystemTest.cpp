/*
 * Checks the FileSystem functions against real files in a temporary folder: finding the program's
 * folder, replacing a file, telling hidden entries, opening for reading and copying with a look at
 * the first bytes. Failures are tested as closely as successes, down to the exact message, the
 * path it names and what is left on disk. Where the systems differ, tests are skipped or given
 * other cases on Windows. The copy tests hand in a callback that records the bytes it gets, and
 * then compare the record, the copy and its modification time with the source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "TestHelpers.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {
namespace {

using test::TemporaryFolder;
namespace fs = std::filesystem;

TEST(ProgramFolderTest, AnUnreadableLinkToTheProgramIsReportedNotReplaced)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows names the program without a link";
#else
    TemporaryFolder temp;
    const auto link = temp / "no such link";
    try {
        // The link does not exist, so there is no folder to answer with. A guess in its place
        // would hide the failure from the caller, therefore any returned value counts as a
        // failure.
        const auto folder = FileSystem::ProgramFolderThrough(link);
        ADD_FAILURE() << "answered " << folder;
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot find the program's folder through \"" + link + "\": No such file or directory");
        EXPECT_EQ(error.Path(), link);
    }
#endif
}

TEST(ReplaceFileTest, ANewFileTakesTheUmaskAndALinkInPlaceIsReplacedNotFollowed)
{
#ifdef _WIN32
    GTEST_SKIP() << "no umask, and making symbolic links takes a privilege on Windows";
#else
    TemporaryFolder temp;
    const auto fresh = temp / "fresh.htm";
    FileSystem::ReplaceFile(fresh, "new");
    EXPECT_EQ(test::ReadFile(fresh), "new");
    // The umask can be read only by setting it, so it is set to 0 and put back at once. It belongs
    // to the whole process: a file made by another thread in between would get wider permissions.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    // With the common umask of 022 this expects 0644.
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0666 & ~umask)) << "like any new file, not 0600";

    const auto outside = temp / "outside.txt";
    test::WriteFile(outside, "someone else's");
    const auto link = temp / "link.htm";
    fs::create_symlink(outside, link);
    FileSystem::ReplaceFile(link, "page");
    // Writing through the link would leave it a link and put "page" into outside.txt, so it takes
    // all three checks to show that only the name was replaced.
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(test::ReadFile(link), "page");
    EXPECT_EQ(test::ReadFile(outside), "someone else's");
#endif
}

// What a listing leaves out and what makes a folder count as not empty: on POSIX a name that
// starts with "."; on Windows the hidden or the system attribute, whatever the name.
struct HiddenCase {
    const char* what;
    const char* name;
    // Zero in the POSIX cases, where the name alone decides.
    unsigned long attributes;  // added on Windows
    bool hidden;
};

class HiddenEntryTest : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenEntryTest, IsLeftOutOfListingsAndCounts)
{
    TemporaryFolder temp;
    // The only entry in the folder, so the folder has visible entries exactly when this one is not
    // hidden.
    const auto path = temp.Path() / GetParam().name;
    test::WriteFile(path, "x");
#ifdef _WIN32
    ::SetFileAttributesW(path.c_str(), GetParam().attributes);
#endif
    EXPECT_EQ(FileSystem::IsHidden(fs::directory_entry(path)), GetParam().hidden);
    EXPECT_EQ(FileSystem::HasVisibleEntries(temp.Path().string()), !GetParam().hidden);
#ifdef _WIN32
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);  // a read-only file would stay behind
#endif
}

#ifdef _WIN32
// "photo.jpg" appears both as hidden and as not hidden, which shows that the attribute decides and
// not the name. Read-only alone hides nothing.
INSTANTIATE_TEST_SUITE_P(Windows, HiddenEntryTest,
                         testing::Values(HiddenCase{"HiddenAttribute", "photo.jpg", FILE_ATTRIBUTE_HIDDEN, true},
                                         HiddenCase{"SystemAttribute", "desktop.ini", FILE_ATTRIBUTE_SYSTEM, true},
                                         HiddenCase{"BothAttributes", "Thumbs.db",
                                                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, true},
                                         HiddenCase{"ReadOnly", "photo.jpg", FILE_ATTRIBUTE_READONLY, false}),
                         [](const auto& info) { return std::string(info.param.what); });
#else
INSTANTIATE_TEST_SUITE_P(Posix, HiddenEntryTest,
                         testing::Values(HiddenCase{"DotName", ".photo.jpg", 0, true},
                                         HiddenCase{"Plain", "photo.jpg", 0, false}),
                         [](const auto& info) { return std::string(info.param.what); });
#endif

TEST(ReplaceFileTest, AFailureLeavesTheOldFileAndNoTemporaryFile)
{
    TemporaryFolder temp;
    const auto folderInTheWay = temp / "page.htm";
    // A file cannot take the place of a folder, so the replacing fails although the folder around
    // it can be written to. The listing afterwards must hold this folder and nothing else.
    fs::create_directory(folderInTheWay);
    EXPECT_THROW(FileSystem::ReplaceFile(folderInTheWay, "page"), FileError);
    EXPECT_EQ(test::TreeContents(temp.Path()), (std::map<std::string, std::string>{{"page.htm", "folder"}}));

    try {
        FileSystem::ReplaceFile(temp / "missing/page.htm", "page");
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        // The message and Path() name the file that was asked for, not a temporary one.
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write \"" + temp / "missing/page.htm" + "\": No such file or directory");
        EXPECT_EQ(error.Path(), temp / "missing/page.htm");
    }
}

TEST(OpenForReadingTest, ReadsARegularFilesBytesAsTheyAre)
{
    TemporaryFolder temp;
    const auto path = temp / "photo.jpg";
    // Line ends and a Ctrl-Z, which a stream opened as text would change on Windows.
    const std::string bytes("\xff\xd8\r\n\x1a\n\0end", 10);
    test::WriteFile(path, bytes);

    const auto opened = FileSystem::OpenForReading(path);
    // An ASSERT, since reading from a null stream below would crash the test program.
    ASSERT_NE(opened.stream, nullptr) << opened.cause;
    // One byte more than was written, so that a stream giving too much is noticed and not cut to
    // the right length.
    std::string read(bytes.size() + 1, '\0');
    read.resize(std::fread(read.data(), 1, read.size(), opened.stream));
    // The stream belongs to the caller, who has to close it.
    std::fclose(opened.stream);
    EXPECT_EQ(read, bytes);
}

// A copy whose first bytes the copying hands out, to be looked at or rewritten.
struct HeadCase {
    const char* what;
    std::size_t sourceSize;
    // An upper limit: a source of 10000 bytes hands out 4096, one of 100 hands out 100, and an
    // empty one hands out none.
    std::size_t headBytes;
    bool rewrite;  // else looked at
};

const HeadCase kHeadCases[] = {
    {"LookAtTheStart", 10000, 4096, false},        {"LookAtAllOfAShorterFile", 100, 4096, false},
    {"LookAtAnEmptyFile", 0, 4096, false},         {"RewriteTheStart", 10000, 4096, true},
    {"RewriteAllOfAShorterFile", 100, 4096, true},
};

class HeadCopyTest : public testing::TestWithParam<HeadCase> {};

TEST_P(HeadCopyTest, HandsOutTheFirstBytesAndCopiesTheRestAsTheyAre)
{
    const auto& head = GetParam();
    TemporaryFolder temp;
    std::string source;
    // The letters repeat every 26 bytes and 4096 is no multiple of 26, so a rest copied again from
    // the start, or begun a few bytes off, does not match.
    for (std::size_t i = 0; i < head.sourceSize; ++i) source.push_back(char('a' + i % 26));
    test::WriteFile(temp / "photo.jpg", source);
    // Longer than the copy, so that what it held must go.
    test::WriteFile(temp / "copy.jpg", std::string(head.sourceSize + 100, 'x'));

    std::string handed;
    const auto handedOut = std::min(head.sourceSize, head.headBytes);
    auto expected = source;
    if (head.rewrite) {
        FileSystem::CopyFileReplacing(temp / "photo.jpg", temp / "copy.jpg",
                                      FileSystem::HeadRewrite{head.headBytes, [&](std::vector<std::uint8_t>& bytes) {
                                                                  // The bytes are recorded before they are
                                                                  // overwritten, as the callback changes them in place
                                                                  // and the copy gets what it leaves there.
                                                                  handed.assign(bytes.begin(), bytes.end());
                                                                  std::fill(bytes.begin(), bytes.end(), '-');
                                                              }});
        // For 10000 bytes the copy is 4096 dashes and then the source's last 5904 bytes; for 100
        // bytes it is dashes only.
        expected.replace(0, handedOut, handedOut, '-');
    } else {
        FileSystem::CopyFileReplacing(
            temp / "photo.jpg", temp / "copy.jpg",
            FileSystem::HeadLook{head.headBytes, [&](std::string_view bytes) { handed = bytes; }});
    }

    EXPECT_EQ(handed, source.substr(0, handedOut));
    EXPECT_EQ(test::ReadFile(temp / "copy.jpg"), expected);
    // The copy was written just now, so it has the photo's time only if the copying sets it.
    EXPECT_EQ(fs::last_write_time(temp.Path() / "copy.jpg"), fs::last_write_time(temp.Path() / "photo.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Heads, HeadCopyTest, testing::ValuesIn(kHeadCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(HeadCopyTest, APhotoThatIsItsOwnCopyIsNeitherLookedAtNorChanged)
{
    TemporaryFolder temp;
    test::WriteFile(temp / "photo.jpg", "photo");
    bool looked = false;
    // "./photo.jpg" is the same file spelled differently, so comparing the two paths as text would
    // not notice. Emptying the target before reading the source would destroy the photo.
    FileSystem::CopyFileReplacing(temp / "photo.jpg", temp / "./photo.jpg",
                                  FileSystem::HeadLook{4096, [&](std::string_view) { looked = true; }});
    EXPECT_FALSE(looked);
    EXPECT_EQ(test::ReadFile(temp / "photo.jpg"), "photo");
}

struct UnreadableCase {
    const char* what;
    // Puts something unreadable at the path, or nothing at all for the missing file.
    void (*make)(const std::string& path);
    const char* cause;
};

const UnreadableCase kUnreadableFiles[] = {
    {"Missing", [](const std::string&) {}, "No such file or directory"},
#ifndef _WIN32
    // Opened without waiting for a writer: the test would hang here if it did.
    {"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "Not a regular file"},
    {"Folder", [](const std::string& path) { fs::create_directory(path); }, "Not a regular file"},
#endif
};

class UnreadableFileTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFileTest, GivesNoStreamButTheCauseAlone)
{
    TemporaryFolder temp;
    const auto path = temp / "photo.jpg";
    GetParam().make(path);
    const auto opened = FileSystem::OpenForReading(path);
    EXPECT_EQ(opened.stream, nullptr);
    // Unlike the messages of FileError, the cause does not name the file, so a caller has to add
    // the path itself.
    EXPECT_EQ(opened.cause, GetParam().cause);
}

INSTANTIATE_TEST_SUITE_P(Unreadable, UnreadableFileTest, testing::ValuesIn(kUnreadableFiles),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pictavelo
