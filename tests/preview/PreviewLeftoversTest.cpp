/*
 * Checks which preview folders a clean-up of the temporary folder removes and which it leaves
 * alone. A helper builds a complete leftover, with a page, an image and a record of both; a test
 * then holds it, renames it or changes one file, runs the removal on the parent folder and looks
 * at what remains.
 */
#include "preview/PreviewLeftovers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestHelpers.h"
#include "platform/FolderLock.h"
#include "preview/PreviewRecord.h"

namespace pictavelo::test {
namespace {

namespace fs = std::filesystem;

// A temporary folder with preview folders in it, as previews leave them.
class PreviewLeftoversTest : public testing::Test {
protected:
    // A folder holding a page and an image, and their record, as a preview writes them.
    fs::path Preview(const std::string& name) const
    {
        const auto folder = temp.Path() / name;
        fs::create_directories(folder);
        WriteFile(folder / "preview.htm", "<html></html>");
        WriteFile(folder / "home.gif", "GIF89a");
        // The record describes the files as they are on disk, so it has to be made after both are
        // written.
        PreviewRecord record;
        for (const auto* file : {"preview.htm", "home.gif"})
            record.files.emplace(file, *PreviewRecordFile::FileAsItIs(CoreText(folder / file)));
        PreviewRecordFile::Write(CoreText(folder), record);
        return folder;
    }

    void RemoveLeftovers() const { PreviewLeftovers::Remove(CoreText(temp.Path())); }

    TemporaryFolder temp;
};

TEST_F(PreviewLeftoversTest, AFolderNoProgramHoldsGoes)
{
    const auto folder = Preview("pictavelo-preview-aB3dEf");
    RemoveLeftovers();
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(PreviewLeftoversTest, AFolderAProgramHoldsStays)
{
    const auto folder = Preview("pictavelo-preview-aB3dEf");
    // A named variable keeps the lock object alive until the test ends; a temporary would be
    // destroyed before the removal runs.
    const FolderLock showing(CoreText(folder));
    ASSERT_TRUE(showing.Held());
    RemoveLeftovers();
    EXPECT_TRUE(fs::exists(folder / "preview.htm"));
}

struct KeptCase {
    const char* name;
    std::string folderName;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the folder
    // as an argument.
    void (*change)(const fs::path& folder);
};

// The base fixture is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PreviewLeftoversKeptTest : public PreviewLeftoversTest, public testing::WithParamInterface<KeptCase> {};

TEST_P(PreviewLeftoversKeptTest, IsLeftAsItIs)
{
    const auto folder = Preview(GetParam().folderName);
    GetParam().change(folder);
    // Taken after the change, so that only what the removal does can make a difference.
    const auto before = TreeContents(folder);
    RemoveLeftovers();
    EXPECT_EQ(TreeContents(folder), before);
}

// Four rows use the very name that AFolderNoProgramHoldsGoes shows being removed, so their change
// alone must account for the folder staying. The first row changes only the name.
INSTANTIATE_TEST_SUITE_P(
    Folders, PreviewLeftoversKeptTest,
    testing::Values(KeptCase{"AnotherName", "my-preview-aB3dEf", [](const fs::path&) {}},
                    KeptCase{"WithoutRecord", "pictavelo-preview-aB3dEf",
                             [](const fs::path& folder) { fs::remove(folder / PreviewRecordFile::kName); }},
                    KeptCase{"AFileTheRecordDoesNotList", "pictavelo-preview-aB3dEf",
                             [](const fs::path& folder) { WriteFile(folder / "notes.txt", "mine"); }},
                    KeptCase{"ARecordedFileChanged", "pictavelo-preview-aB3dEf",
                             [](const fs::path& folder) { WriteFile(folder / "preview.htm", "<html>changed</html>"); }},
                    KeptCase{"ARecordThatIsNoRecord", "pictavelo-preview-aB3dEf",
                             [](const fs::path& folder) { WriteFile(folder / PreviewRecordFile::kName, "{"); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pictavelo::test
