/*
 * Runs each way of writing an album file on a name that also leads to another file, by a hard link
 * or by a symbolic one. The write must give the album a new file of its own and leave the other
 * one's content and time untouched. The fixture builds the shared file and notes its time, the
 * test writes once through the album's name, and the checks look at both sides. A last test asks
 * the same of setting only the modification time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "TestHelpers.h"
#include "platform/FileSystem.h"

namespace pictavelo {
namespace {

using test::ReadFile;
using test::TemporaryFolder;
namespace fs = std::filesystem;

// What the album does to one of its files, and what it writes there.
struct WriteCase {
    const char* what;
    // Gets the path of the album file, which exists already and is shared when this is called.
    void (*write)(const std::string& file);
    const char* written;
};

const WriteCase kWrites[] = {
    {"WriteFile", [](const std::string& file) { FileSystem::WriteFile(file, "new\n"); }, "new\n"},
    {"ReplaceFile", [](const std::string& file) { FileSystem::ReplaceFile(file, "new\n"); }, "new\n"},
    {"CopyFileReplacing",
     [](const std::string& file) {
         // The source has to lie somewhere the test can write, so it goes beside the album file;
         // the listing at the end of the test leaves it out.
         const auto source = (fs::path(file).parent_path() / "source.jpg").string();
         test::WriteFile(source, "copied\n");
         FileSystem::CopyFileReplacing(source, file);
     },
     "copied\n"},
};

// How another file comes to be reached through the album file's name.
enum class OtherName { HardLink, SymbolicLink };

class OwnFileTest : public testing::TestWithParam<std::tuple<WriteCase, OtherName>> {
protected:
    // The album's file, and the other file reached through its name: a backup's name for the
    // same file (made with "cp -al"), or a file elsewhere that a link in its place leads to.
    void SetUp() override
    {
        test::WriteFile(Other(), "old\n");
        fs::create_directory(temp.Path() / "album");
        if (std::get<OtherName>(GetParam()) == OtherName::HardLink) {
#ifndef _WIN32
            // Differs from the 0644 that a new file gets under the common umask, so the test can
            // tell permissions that were carried over from fresh ones.
            fs::permissions(Other(), fs::perms(0640));
#endif
            fs::create_hard_link(Other(), temp.Path() / "album" / "file.htm");
        } else {
#ifdef _WIN32
            GTEST_SKIP() << "making symbolic links takes a privilege on Windows";
#endif
            fs::create_symlink(Other(), temp.Path() / "album" / "file.htm");
        }
        // Taken last, when the setup is done with the file, so that only the write under test
        // could change it.
        otherTime = fs::last_write_time(Other());
    }

    fs::path Other() const { return temp.Path() / "other" / "file.htm"; }

    TemporaryFolder temp;
    fs::file_time_type otherTime;
};

TEST_P(OwnFileTest, WritesAFileOfItsOwnAndLeavesTheOtherAsItWas)
{
    const auto& write = std::get<WriteCase>(GetParam());
    const auto file = temp / "album/file.htm";
    write.write(file);

    EXPECT_EQ(ReadFile(Other()), "old\n");
    EXPECT_EQ(fs::last_write_time(Other()), otherTime);
    // symlink_status looks at the name itself. status would follow a link that is still in place
    // and report the regular file behind it.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    // A count of 2 would mean that the name still shares its file with the other one.
    EXPECT_EQ(fs::hard_link_count(file), 1u);
    EXPECT_EQ(ReadFile(file), write.written);
#ifndef _WIN32
    // The new file takes over the permissions of the file it replaces. This is checked for the
    // hard link alone, as only there the setup gave the file a mode of its own.
    if (std::get<OtherName>(GetParam()) == OtherName::HardLink) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    }
#endif
    // A temporary file left behind by the write would show up as a second name.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp.Path() / "album"))
        if (entry.path().filename() != "source.jpg") names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"file.htm"}) << "no file left beside it";
}

// Three writes by two kinds of link make six tests, named like "ReplaceFile_HardLink".
INSTANTIATE_TEST_SUITE_P(Writes, OwnFileTest,
                         testing::Combine(testing::ValuesIn(kWrites),
                                          testing::Values(OtherName::HardLink, OtherName::SymbolicLink)),
                         [](const auto& info) {
                             return std::string(std::get<WriteCase>(info.param).what) +
                                    (std::get<OtherName>(info.param) == OtherName::HardLink ? "_HardLink"
                                                                                            : "_SymbolicLink");
                         });

// The modification time belongs to the file, whatever name it is set through.
TEST(OwnFileTimeTest, AFileThatABackupSharesGetsItsTimeAlone)
{
    TemporaryFolder temp;
    const auto file = temp / "file.jpg";
    test::WriteFile(file, "thumbnail\n");
    fs::create_hard_link(file, temp.Path() / "backup.jpg");
    const auto backupTime = fs::last_write_time(temp.Path() / "backup.jpg");
    const auto stamp = FileSystem::StampOf(file);
    ASSERT_TRUE(stamp);

    // The earlier time differs from the present one, so a call without effect is noticed. While
    // both names share one file they cannot have different times, so file.jpg must first become a
    // copy of its own with the same bytes.
    FileSystem::SetModificationTime(file, stamp->modified - 1);
    EXPECT_EQ(FileSystem::StampOf(file), (FileSystem::FileStamp{stamp->size, stamp->modified - 1}));
    EXPECT_EQ(ReadFile(file), "thumbnail\n");
    EXPECT_EQ(fs::last_write_time(temp.Path() / "backup.jpg"), backupTime);
    // The name now stands for a file that nothing else shares, so later changes to it do not reach
    // the backup either.
    EXPECT_EQ(fs::hard_link_count(file), 1u);
}

}  // namespace
}  // namespace pictavelo
