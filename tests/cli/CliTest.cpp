#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "TestHelpers.h"

namespace pictavelo::test {
namespace {

// Runs pictavelo-cli with a settings folder of its own; gives the exit status and what it
// wrote to standard error.
struct CliRun {
    int status;
    std::string errors;
};

class CliTest : public testing::Test {
protected:
    CliRun Run(const std::string& arguments)
    {
        const auto errorsPath = temp.Path() / "stderr.txt";
        const auto command = "XDG_CONFIG_HOME='" + (temp / "config") + "' '" + PICTAVELO_CLI + "' " + arguments +
                             " </dev/null >/dev/null 2>'" + errorsPath.string() + "'";
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), ReadFile(errorsPath)};
    }

    std::string Album() const { return temp / "album/album.htm"; }

    TemporaryFolder temp;
};

TEST_F(CliTest, RefusesWithTheCommandsMessageAndAFailingStatus)
{
    const auto run = Run("create --photos '" + (temp / "photos") + "' --album '" + Album() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "Please enter an Album Title\n");
}

TEST_F(CliTest, CreatesAnAlbumAndAsksOnlyWithoutYes)
{
    WriteFile(temp.Path() / "photos/Summer/1 Beach.jpg", "JPEG");
    const auto create = "create --title Trip --photos '" + (temp / "photos") + "' --album '" + Album() + "'";

    const auto first = Run(create + " --link-colour '#00A000'");
    EXPECT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.errors, "The album has been created in " + (temp / "album") + "\n");
    EXPECT_NE(ReadFile(temp.Path() / "album/Styles/styles.css").find("color: #00A000}"), std::string::npos);

    const auto declined = Run(create);
    EXPECT_EQ(declined.status, 1);
    EXPECT_NE(declined.errors.find("The Album Folder is not empty."), std::string::npos) << declined.errors;

    EXPECT_EQ(Run(create + " --yes").status, 0);
}

TEST_F(CliTest, StoredDefaultsShapeTheAlbumUnlessAnOptionOverrides)
{
    WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
    ASSERT_EQ(Run("defaults save --font Serif --title-colour '#123456'").status, 0);
    const auto create = "create --yes --title Trip --photos '" + (temp / "photos") + "' --album '" + Album() + "'";

    ASSERT_EQ(Run(create + " --title-colour '#ABCDEF'").status, 0);
    const auto sheet = ReadFile(temp.Path() / "album/Styles/styles.css");
    EXPECT_NE(sheet.find("font-family: Georgia"), std::string::npos);
    EXPECT_NE(sheet.find("color: #ABCDEF;"), std::string::npos);

    ASSERT_EQ(Run("defaults restore").status, 0);
    ASSERT_EQ(Run(create).status, 0);
    EXPECT_NE(ReadFile(temp.Path() / "album/Styles/styles.css").find("font-family: Verdana"), std::string::npos);
}

TEST_F(CliTest, AFailedRunSaysWhyAndFails)
{
    WriteFile(temp.Path() / "photos/a.jpg", "JPEG");
    const auto run = Run("create --yes --title Trip --photos '" + (temp / "photos") + "' --album '" + Album() +
                         "' --cover '" + (temp / "missing.jpg") + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "The album could not be created.\nCannot read \"" + (temp / "missing.jpg") +
                              "\": No such file or directory\n");
}

}  // namespace
}  // namespace pictavelo::test
