/*
 * Appends short lines to several files through AppendingFiles, which holds only a limited number
 * of them open, and reads the files back to see that each has its own lines in order. The cases
 * cover closing and reopening under a small limit, a path that cannot be opened, a link in the
 * file's place and a disk that takes no byte. Content is gathered first and must be on disk when
 * its file is evicted, at Flush or when the object is destroyed, so the tests read a file only
 * after one of these.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TestHelpers.h"
#include "platform/AppendingFiles.h"
#include "platform/FileError.h"

namespace pictavelo {
namespace {

using test::ReadFile;
using test::TemporaryFolder;
using test::WriteFile;
namespace fs = std::filesystem;

// The open files this process holds; a file the cache forgets to close shows here.
std::size_t OpenDescriptors()
{
    // Walking the folder takes a descriptor itself, which is counted too. The number is therefore
    // good only for comparison with another result of this function.
    return std::size_t(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

struct InterleavingCase {
    const char* what;
    std::size_t openAtMost;
    std::string order;  // one letter per append: the file it goes to
};

// With fewer open places than files, the cache closes the file used longest ago and opens
// it again at its next append; nothing gathered may be lost or land out of order then.
class AppendingFilesInterleaving : public testing::TestWithParam<InterleavingCase> {};

// The lines are numbered across all files, so one that is lost, doubled or put into the wrong file
// shows. "abcabcabc" leaves "kept", a1, a4 and a7 in a.txt.
TEST_P(AppendingFilesInterleaving, EveryFileGetsItsAppendsInOrder)
{
    TemporaryFolder temp;
    // A file that exists already keeps its content: appending never replaces.
    WriteFile(temp.Path() / "a.txt", "kept\n");
    std::map<char, std::string> expected{{'a', "kept\n"}};
    {
        // The block ends before the files are read, so they are compared after the cache is gone.
        AppendingFiles files(GetParam().openAtMost);
        int number = 0;
        for (const char file : GetParam().order) {
            // Built piece by piece: GCC 12 warns falsely (-Wrestrict) on the sum of these temporaries.
            std::string line(1, file);
            line += std::to_string(++number) + "\n";
            files.Append(temp / (std::string(1, file) + ".txt"), line);
            expected[file] += line;
        }
        files.Flush();
    }
    for (const auto& [file, content] : expected)
        EXPECT_EQ(ReadFile(temp.Path() / (std::string(1, file) + ".txt")), content) << "file " << file;
}

// In "abacadaeab" with two places, a is used again before each new file comes, so b, c, d and e
// push out one another while a stays open. With one place, nearly every append closes one file and
// opens another.
INSTANTIATE_TEST_SUITE_P(SmallCache, AppendingFilesInterleaving,
                         testing::Values(InterleavingCase{"round_robin_over_three", 2, "abcabcabc"},
                                         InterleavingCase{"one_place_for_three", 1, "abacbcca"},
                                         InterleavingCase{"reused_file_stays_while_others_pass", 2, "abacadaeab"},
                                         InterleavingCase{"every_file_evicted_and_reopened", 3, "abcdefabcdefgfedcba"},
                                         InterleavingCase{"more_places_than_files", 8, "abcabc"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(AppendingFilesTest, AnEvictedFileIsCompleteOnDiskAtOnce)
{
    TemporaryFolder temp;
    AppendingFiles files(2);
    files.Append(temp / "a.txt", "a1\n");
    files.Append(temp / "b.txt", "b1\n");
    files.Append(temp / "a.txt", "a2\n");
    files.Append(temp / "c.txt", "c1\n");  // b was used longest ago

    // Read before Flush on purpose: the eviction alone must have written b. The other two files
    // may still hold lines back, so they are read after Flush.
    EXPECT_EQ(ReadFile(temp.Path() / "b.txt"), "b1\n");
    files.Flush();
    EXPECT_EQ(ReadFile(temp.Path() / "a.txt"), "a1\na2\n");
    EXPECT_EQ(ReadFile(temp.Path() / "c.txt"), "c1\n");
}

TEST(AppendingFilesTest, AFileThatCannotBeOpenedIsNamedInTheError)
{
    TemporaryFolder temp;
    AppendingFiles files(2);
    const auto path = temp / "missing/a.txt";
    try {
        // The file is opened by Append, so the error comes here and not at a later Flush.
        files.Append(path, "a1\n");
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}
TEST(AppendingFilesTest, ALinkInPlaceOfTheFileIsReplacedNotWrittenThrough)
{
#ifdef _WIN32
    GTEST_SKIP() << "making symbolic links takes a privilege on Windows";
#endif
    TemporaryFolder temp;
    WriteFile(temp.Path() / "theirs.txt", "theirs\n");
    // Opening the path for appending would follow this link and add the line to theirs.txt.
    fs::create_symlink(temp.Path() / "theirs.txt", temp.Path() / "a.txt");
    {
        // There is no Flush here: the end of the block has to write what was gathered.
        AppendingFiles files;
        files.Append(temp / "a.txt", "a1\n");
    }
    EXPECT_EQ(ReadFile(temp.Path() / "theirs.txt"), "theirs\n");
    EXPECT_FALSE(fs::is_symlink(temp.Path() / "a.txt"));
    EXPECT_EQ(ReadFile(temp.Path() / "a.txt"), "a1\n");
}

// /dev/full opens but takes no byte, as a full disk would.
TEST(AppendingFilesTest, AFailedWriteStillWritesAndClosesTheOtherFiles)
{
#ifdef _WIN32
    GTEST_SKIP() << "the failing file is /dev/full and the open files are counted in /proc, both Linux's";
#endif
    TemporaryFolder temp;
    const auto descriptorsBefore = OpenDescriptors();
    {
        AppendingFiles files(4);
        files.Append(temp / "a.txt", "a1\n");
        // This append succeeds, as the line is only gathered; the failure comes when Flush writes
        // it. The failing file stands between two good ones, so Flush may not stop at it,
        // whichever end it starts from.
        files.Append("/dev/full", "lost\n");
        files.Append(temp / "b.txt", "b1\n");
        try {
            files.Flush();
            FAIL() << "no error";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find("/dev/full"), std::string::npos) << error.what();
        }
        EXPECT_EQ(ReadFile(temp.Path() / "a.txt"), "a1\n");
        EXPECT_EQ(ReadFile(temp.Path() / "b.txt"), "b1\n");
        // Checked while the object still lives: Flush must have closed the files itself, the
        // failing one included.
        EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
    }
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
}

TEST(AppendingFilesTest, AFailedEvictionLeavesTheCacheUsable)
{
#ifdef _WIN32
    GTEST_SKIP() << "the failing file is /dev/full and the open files are counted in /proc, both Linux's";
#endif
    TemporaryFolder temp;
    const auto descriptorsBefore = OpenDescriptors();
    {
        AppendingFiles files(1);
        files.Append("/dev/full", "lost\n");
        // With a single place, a.txt can be opened only once /dev/full is closed. Writing out its
        // gathered line fails, so this append throws and a1 goes nowhere.
        EXPECT_THROW(files.Append(temp / "a.txt", "a1\n"), FileError);
        files.Append(temp / "a.txt", "a2\n");
        files.Append(temp / "b.txt", "b1\n");
        // Does not throw: the failed file was dropped with its error, which is not reported a
        // second time.
        files.Flush();
        EXPECT_EQ(ReadFile(temp.Path() / "a.txt"), "a2\n");
        EXPECT_EQ(ReadFile(temp.Path() / "b.txt"), "b1\n");
    }
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
}

}  // namespace
}  // namespace pictavelo
