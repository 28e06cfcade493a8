#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "TestHelpers.h"
#include "platform/FileError.h"
#include "preview/DesignPreview.h"

namespace pictavelo::test {
namespace {

struct PageCase {
    const char* golden;  // in golden/preview/
    std::function<void(AlbumSettings&)> choose;
};

class DesignPreviewPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(DesignPreviewPageTest, WritesTheExpectedPage)
{
    AlbumSettings settings;
    GetParam().choose(settings);
    ExpectMatchesGolden(DesignPreviewPage(settings), std::string("preview/") + GetParam().golden);
}

const PageCase kPages[] = {
    // The built-in design, nothing else chosen: no title, no folders.
    {"default.htm", [](AlbumSettings&) {}},
    // A plain path stands in the url as it is.
    {"background.htm", [](AlbumSettings& settings) { settings.Design.BackImage = "/home/ann/Themes/paper.gif"; }},
    // The serif list brings its quotes into every rule with a font.
    {"serif.htm",
     [](AlbumSettings& settings) {
         settings.Design.Font = "Serif";
         settings.Design.BackColour = MakeColourNumber(250, 240, 230);
         settings.Design.TitleForeground = MakeColourNumber(0x12, 0x34, 0x56);
         settings.Design.SectionForeground = MakeColourNumber(1, 2, 3);
         settings.Design.SectionBackground = MakeColourNumber(0xAB, 0xCD, 0xEF);
         settings.Design.LinkColour = MakeColourNumber(0, 160, 0);
         settings.Design.ContentForeground = MakeColourNumber(0x80, 0, 0x80);
         settings.Design.ContentBackground = MakeColourNumber(0xFF, 0xFF, 0xE0);
     }},
    // A name that would end the url or the style element, and one beyond ASCII.
    {"awkward-background.htm",
     [](AlbumSettings& settings) {
         settings.Design.BackImage =
             "/home/ann/My Themes/it's (\"old\") back\\slash </style>\xc3\xa9t\xc3\xa9 caf\xe9.gif";
     }},
};

INSTANTIATE_TEST_SUITE_P(Designs, DesignPreviewPageTest, testing::ValuesIn(kPages), [](const auto& info) {
    std::string name = info.param.golden;
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// A world for writing a preview: a program folder holding the six images, and a folder to write into.
class WriteDesignPreviewTest : public testing::Test {
protected:
    WriteDesignPreviewTest()
    {
        for (const auto image : kDesignPreviewImages) WriteFile(programFolder / image, "GIF89a " + std::string(image));
        fs::create_directories(folder);
    }

    std::set<std::string> Listing() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    // The message of the FileError the write throws, or "" when it throws none.
    std::string FailureOfWrite()
    {
        try {
            WriteDesignPreview(settings, programFolder, folder);
        } catch (const FileError& error) {
            return error.what();
        }
        return {};
    }

    TemporaryFolder temp;
    const fs::path programFolder = temp.Path() / "program";
    const fs::path folder = temp.Path() / "preview";
    AlbumSettings settings;
};

TEST_F(WriteDesignPreviewTest, WritesThePageBesideTheImagesItShows)
{
    WriteFile(folder / "home.gif", "an earlier preview's");
    const auto page = WriteDesignPreview(settings, programFolder, folder);

    EXPECT_EQ(page, folder / "preview.htm");
    EXPECT_EQ(ReadFile(page), DesignPreviewPage(settings));
    for (const auto image : kDesignPreviewImages)
        EXPECT_EQ(ReadFile(folder / image), "GIF89a " + std::string(image)) << image;
    EXPECT_EQ(Listing(), std::set<std::string>(kDesignPreviewFiles.begin(), kDesignPreviewFiles.end()));
}

// The images the program ships are the ones the preview copies.
TEST_F(WriteDesignPreviewTest, TheProgramFolderHoldsEveryImage)
{
    EXPECT_NO_THROW(WriteDesignPreview(settings, PICTAVELO_PROGRAM_FOLDER, folder));
}

TEST_F(WriteDesignPreviewTest, AMissingImageIsNamedAndNothingStaysBehind)
{
    fs::remove(programFolder / "home.gif");
    EXPECT_EQ(FailureOfWrite(),
              "Cannot read \"" + (programFolder / "home.gif").string() + "\": No such file or directory");
    EXPECT_TRUE(Listing().empty());
}

TEST_F(WriteDesignPreviewTest, APageThatCannotBeWrittenIsNamedAndTheImagesGoAgain)
{
    fs::create_directories(folder / "preview.htm");
    EXPECT_EQ(FailureOfWrite(),
              "Cannot write \"" + (folder / "preview.htm").string() + "\": " + test::kCauseFolderInTheWay);
    EXPECT_EQ(Listing(), std::set<std::string>{"preview.htm"});
}

TEST_F(WriteDesignPreviewTest, AFolderThatIsAFileIsNamed)
{
    fs::remove(folder);
    WriteFile(folder, "not a folder");
    EXPECT_EQ(FailureOfWrite(), "Cannot write \"" + (folder / "next.gif").string() + "\": " + test::kCauseFileOnTheWay);
    EXPECT_EQ(ReadFile(folder), "not a folder");
}

}  // namespace
}  // namespace pictavelo::test
