#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "TestHelpers.h"
#include "editor/PageFile.h"
#include "platform/FileError.h"

namespace pictavelo {
namespace {

namespace fs = std::filesystem;
using test::TemporaryFolder;

struct LocationCase {
    const char* location;
    std::optional<std::string> path;
};

class PathOfLocationTest : public testing::TestWithParam<LocationCase> {};

TEST_P(PathOfLocationTest, DecodesEveryEscapeToTheNamesOwnBytes)
{
    EXPECT_EQ(PageFile::PathOfLocation(GetParam().location), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Locations, PathOfLocationTest,
    testing::Values(
        LocationCase{"file:///home/ann/Album/Pages/0001.htm", "/home/ann/Album/Pages/0001.htm"},
        LocationCase{"file:///home/ann/My%20Album/album.htm", "/home/ann/My Album/album.htm"},
        // Other escapes name other characters: kept as "%23" they would save to another file.
        LocationCase{"file:///a/Rock%20%26%20Roll%20%2325/50%25.htm", "/a/Rock & Roll #25/50%.htm"},
        LocationCase{"file:///a/%C3%89t%C3%A9/caf%c3%a9.htm", "/a/\xc3\x89t\xc3\xa9/caf\xc3\xa9.htm"},
        LocationCase{"file:///a/caf%E9.htm", "/a/caf\xe9.htm"}, LocationCase{"file:///a/100%.htm", "/a/100%.htm"},
        LocationCase{"file:///a/b%2.htm", "/a/b%2.htm"}, LocationCase{"file:///a/b%zz.htm", "/a/b%zz.htm"},
        // What follows the path belongs to the page, not to its file name.
        LocationCase{"file:///a/album.htm#top", "/a/album.htm"},
        LocationCase{"file:///a/album.htm?x=1", "/a/album.htm"}, LocationCase{"FILE:///a/album.htm", "/a/album.htm"},
        LocationCase{"file://localhost/a/album.htm", "/a/album.htm"}, LocationCase{"file:/a/album.htm", "/a/album.htm"},
        LocationCase{"file://server/share/album.htm", std::nullopt}, LocationCase{"file:///a/b%00.htm", std::nullopt},
        LocationCase{"http://example.com/album.htm", std::nullopt}, LocationCase{"about:blank", std::nullopt},
        LocationCase{"", std::nullopt}));

TEST(SavedPageTest, NonAsciiTextIsWrittenByNumberAndTheLineEnds)
{
    EXPECT_EQ(PageFile::SavedText("<html><body><span id=\"caption\">Caf\xc3\xa9 &amp; cr\xc3\xa8me \xe6\x9d\xb1</span>"
                                  "</body></html>"),
              "<html><body><span id=\"caption\">Caf&#233; &amp; cr&#232;me &#26481;</span></body></html>\r\n");
    EXPECT_EQ(PageFile::SavedText("<html>\n<head></head>\n</html>"), "<html>\n<head></head>\n</html>\r\n");
}

TEST(SavedPageTest, ReplacesThePageWholeAndKeepsItsPermissions)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no POSIX permission bits";
#endif
    TemporaryFolder folder;
    const auto page = folder / "0001.htm";
    test::WriteFile(page, "<html>old</html>\r\n");
    fs::permissions(page, fs::perms(0644));

    PageFile::Save(page, "<html>new \xc3\xa9</html>");

    EXPECT_EQ(test::ReadFile(page), "<html>new &#233;</html>\r\n");
    EXPECT_EQ(fs::status(page).permissions(), fs::perms(0644));
    EXPECT_EQ(test::TreeContents(folder.Path()).size(), 1u) << "no temporary file stays behind";
}

class ReadOnlyPageTest : public testing::TestWithParam<fs::perms> {};

TEST_P(ReadOnlyPageTest, IsLeftAsItIs)
{
    TemporaryFolder folder;
    const auto page = folder / "0001.htm";
    test::WriteFile(page, "<html>old</html>\r\n");
    fs::permissions(page, GetParam());

    EXPECT_THROW(PageFile::Save(page, "<html>new</html>"), FileError);

    EXPECT_EQ(test::ReadFile(page), "<html>old</html>\r\n");
    EXPECT_EQ(test::TreeContents(folder.Path()).size(), 1u);
}

// Read-only for everyone, and for its owner alone.
INSTANTIATE_TEST_SUITE_P(Permissions, ReadOnlyPageTest, testing::Values(fs::perms(0444), fs::perms(0466)));

}  // namespace
}  // namespace pictavelo
