#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
}  // namespace pictavelo
