#include <gtest/gtest.h>

#include <string>

#include "platform/PathText.h"

namespace pictavelo {
namespace {

// A path of the album as the user gives it, and the folder, last component and folder on
// disk that the album takes from it.
struct PathCase {
    const char* what;
    const char* path;
    const char* folder;
    const char* lastComponent;
    const char* folderOnDisk;
};

class PathTextTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathTextTest, SplitsAtTheLastSeparatorAndFindsTheFolderOnDisk)
{
    const auto& path = GetParam();
    EXPECT_EQ(PathText::FolderPart(path.path), path.folder);
    EXPECT_EQ(PathText::LastComponent(path.path), path.lastComponent);
    EXPECT_EQ(PathText::FolderOnDisk(path.folder), path.folderOnDisk);
}

#ifdef _WIN32
// A drive's root keeps its backslash; an album file there gives the folder "D:", which is the
// root again on disk, not the drive's current folder.
INSTANTIATE_TEST_SUITE_P(Windows, PathTextTest,
                         testing::Values(PathCase{"DriveRoot", "D:\\album.htm", "D:", "album.htm", "D:\\"},
                                         PathCase{"Folder", "D:\\Albums\\Trip\\album.htm", "D:\\Albums\\Trip",
                                                  "album.htm", "D:\\Albums\\Trip"},
                                         PathCase{"RootFolder", "D:\\", "D:", "", "D:\\"},
                                         PathCase{"Unc", "\\\\server\\share\\album.htm", "\\\\server\\share",
                                                  "album.htm", "\\\\server\\share"},
                                         PathCase{"UncFolder", "\\\\server\\share\\Trip\\album.htm",
                                                  "\\\\server\\share\\Trip", "album.htm", "\\\\server\\share\\Trip"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(PathTextJoinTest, ADriveRootTakesNoSecondBackslash)
{
    EXPECT_EQ(PathText::Join("D:\\", "Trip"), "D:\\Trip");
    EXPECT_EQ(PathText::Join("D:", "Bitmaps", "home.gif"), "D:\\Bitmaps\\home.gif");
    EXPECT_EQ(PathText::Join("\\\\server\\share", "Photos"), "\\\\server\\share\\Photos");
}
#else
INSTANTIATE_TEST_SUITE_P(Posix, PathTextTest,
                         testing::Values(PathCase{"Root", "/album.htm", "", "album.htm", "/"},
                                         PathCase{"Folder", "/albums/trip/album.htm", "/albums/trip", "album.htm",
                                                  "/albums/trip"},
                                         PathCase{"RootFolder", "/", "", "", "/"}),
                         [](const auto& info) { return std::string(info.param.what); });
#endif

}  // namespace
}  // namespace pictavelo
