#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <sys/stat.h>

#include "TestHelpers.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

namespace pictavelo {
namespace {

using test::TemporaryFolder;
namespace fs = std::filesystem;

TEST(ProgramFolderTest, AnUnreadableLinkToTheProgramIsReportedNotReplaced)
{
    TemporaryFolder temp;
    const auto link = temp / "no such link";
    try {
        const auto folder = FileSystem::ProgramFolder(link);
        ADD_FAILURE() << "answered " << folder;
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot find the program's folder through \"" + link + "\": No such file or directory");
    }
}

TEST(ReplaceFileTest, ANewFileTakesTheUmaskAndALinkInPlaceIsReplacedNotFollowed)
{
    TemporaryFolder temp;
    const auto fresh = temp / "fresh.htm";
    FileSystem::ReplaceFile(fresh, "new");
    EXPECT_EQ(test::ReadFile(fresh), "new");
    const mode_t umask = ::umask(0);
    ::umask(umask);
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0666 & ~umask)) << "like any new file, not 0600";

    const auto outside = temp / "outside.txt";
    test::WriteFile(outside, "someone else's");
    const auto link = temp / "link.htm";
    fs::create_symlink(outside, link);
    FileSystem::ReplaceFile(link, "page");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(test::ReadFile(link), "page");
    EXPECT_EQ(test::ReadFile(outside), "someone else's");
}

TEST(ReplaceFileTest, AFailureLeavesTheOldFileAndNoTemporaryFile)
{
    TemporaryFolder temp;
    const auto folderInTheWay = temp / "page.htm";
    fs::create_directory(folderInTheWay);
    EXPECT_THROW(FileSystem::ReplaceFile(folderInTheWay, "page"), FileError);
    EXPECT_EQ(test::TreeContents(temp.Path()), (std::map<std::string, std::string>{{"page.htm", "folder"}}));

    try {
        FileSystem::ReplaceFile(temp / "missing/page.htm", "page");
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot write \"" + temp / "missing/page.htm" + "\": No such file or directory");
    }
}

}  // namespace
}  // namespace pictavelo
