/*
 * Checks the way of an editor page between browser and disk: PathOfLocation turns a file: location
 * into a path, SavedText turns the page's text into the form that is written, Save replaces the
 * file, and ReadOnDisk tells later whether it still is what was opened. The location tables pass
 * their path style outright, so both run on either system. The save and disk tests work on real
 * files, each in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "TestHelpers.h"
#include "editor/PageFile.h"
#include "platform/FileError.h"
#include "platform/PathText.h"

namespace pictavelo {
namespace {

namespace fs = std::filesystem;
using test::TemporaryFolder;

// A browser location and the file it names by one system's rules.
struct LocationCase {
    PathText::Style style;
    const char* location;
    // Nothing where the location must be turned down, as for another scheme or an escaped NUL.
    std::optional<std::string> path;
};

LocationCase Posix(const char* location, std::optional<std::string> path)
{
    return {PathText::Style::Posix, location, std::move(path)};
}

LocationCase Windows(const char* location, std::optional<std::string> path)
{
    return {PathText::Style::Windows, location, std::move(path)};
}

class PathOfLocationTest : public testing::TestWithParam<LocationCase> {};

TEST_P(PathOfLocationTest, DecodesEveryEscapeToTheNamesOwnBytes)
{
    EXPECT_EQ(PageFile::PathOfLocation(GetParam().location, GetParam().style), GetParam().path);
}

// Escapes are decoded once, byte by byte: "%2325" becomes "#25", "%E9" becomes the lone byte E9
// though that isn't valid UTF-8, and a broken escape such as "%2." or "%zz" stays as written.
// "%00" is refused, since a NUL would cut the path short in a system call. An empty host and
// localhost mean this machine; another host has no POSIX path.
INSTANTIATE_TEST_SUITE_P(
    PosixLocations, PathOfLocationTest,
    testing::Values(Posix("file:///home/ann/Album/Pages/0001.htm", "/home/ann/Album/Pages/0001.htm"),
                    Posix("file:///home/ann/My%20Album/album.htm", "/home/ann/My Album/album.htm"),
                    // Other escapes name other characters: kept as "%23" they would save to another file.
                    Posix("file:///a/Rock%20%26%20Roll%20%2325/50%25.htm", "/a/Rock & Roll #25/50%.htm"),
                    Posix("file:///a/%C3%89t%C3%A9/caf%c3%a9.htm", "/a/\xc3\x89t\xc3\xa9/caf\xc3\xa9.htm"),
                    Posix("file:///a/caf%E9.htm", "/a/caf\xe9.htm"), Posix("file:///a/100%.htm", "/a/100%.htm"),
                    Posix("file:///a/b%2.htm", "/a/b%2.htm"), Posix("file:///a/b%zz.htm", "/a/b%zz.htm"),
                    // A backslash is a POSIX name's own character, and "C:" a folder's name.
                    Posix("file:///a/b%5Cc.htm", "/a/b\\c.htm"),
                    Posix("file:///C:/Users/ann/x.htm", "/C:/Users/ann/x.htm"),
                    // What follows the path belongs to the page, not to its file name.
                    Posix("file:///a/album.htm#top", "/a/album.htm"), Posix("file:///a/album.htm?x=1", "/a/album.htm"),
                    Posix("FILE:///a/album.htm", "/a/album.htm"), Posix("file://localhost/a/album.htm", "/a/album.htm"),
                    Posix("file:/a/album.htm", "/a/album.htm"), Posix("file://server/share/album.htm", std::nullopt),
                    Posix("file:///a/b%00.htm", std::nullopt), Posix("http://example.com/album.htm", std::nullopt),
                    Posix("about:blank", std::nullopt), Posix("", std::nullopt)));

// The slash before the drive goes and the others turn into backslashes, while the drive letter
// keeps its case. A host other than localhost, refused under POSIX, here starts a share's path.
INSTANTIATE_TEST_SUITE_P(
    WindowsLocations, PathOfLocationTest,
    testing::Values(
        Windows("file:///C:/Users/ann/Album/Pages/Beach.htm", "C:\\Users\\ann\\Album\\Pages\\Beach.htm"),
        Windows("file:///d:/My%20Album/Rock%20%26%20Roll%20%2325/50%25.htm", "d:\\My Album\\Rock & Roll #25\\50%.htm"),
        Windows("file:///C:/%C3%89t%C3%A9/caf%c3%a9.htm", "C:\\\xc3\x89t\xc3\xa9\\caf\xc3\xa9.htm"),
        Windows("file:///C:/a/caf%E9.htm", "C:\\a\\caf\xe9.htm"), Windows("file:///C:/a/100%.htm", "C:\\a\\100%.htm"),
        Windows("file:///C:/a/b%zz.htm", "C:\\a\\b%zz.htm"),
        Windows("file://localhost/C:/a/album.htm#top", "C:\\a\\album.htm"),
        Windows("FILE:/C:/a/album.htm?x=1", "C:\\a\\album.htm"),
        // A server's share, by its name or by the older four slashes.
        Windows("file://server/share/dir/x.htm", "\\\\server\\share\\dir\\x.htm"),
        Windows("file://server/My%20Share/caf%C3%A9%20%2325.htm", "\\\\server\\My Share\\caf\xc3\xa9 #25.htm"),
        Windows("file:////server/share/x.htm", "\\\\server\\share\\x.htm"),
        // No Windows name holds a separator: an escaped one still separates.
        Windows("file:///C:/a/b%5Cc%2Fd.htm", "C:\\a\\b\\c\\d.htm"),
        // From the root of whichever drive is current, or that drive's current folder.
        Windows("file:///a/album.htm", std::nullopt), Windows("file:///C:", std::nullopt),
        Windows("file:///C:/a/b%00.htm", std::nullopt), Windows("http://example.com/album.htm", std::nullopt),
        Windows("about:blank", std::nullopt), Windows("", std::nullopt)));

TEST(SavedPageTest, NonAsciiTextIsWrittenByNumberAndTheLineEnds)
{
    // Code points are numbered, not bytes: C3 A9 is U+00E9, so 233, and E6 9D B1 is U+6771, so
    // 26481. The "&amp;" already in the text must not be escaped again.
    EXPECT_EQ(PageFile::SavedText("<html><body><span id=\"caption\">Caf\xc3\xa9 &amp; cr\xc3\xa8me \xe6\x9d\xb1</span>"
                                  "</body></html>"),
              "<html><body><span id=\"caption\">Caf&#233; &amp; cr&#232;me &#26481;</span></body></html>\r\n");
    // Only the end gains a CR LF; the line feeds inside stay bare.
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
    // Set outright, since the mode of a new file depends on the umask.
    fs::permissions(page, fs::perms(0644));

    PageFile::Save(page, "<html>new \xc3\xa9</html>");

    EXPECT_EQ(test::ReadFile(page), "<html>new &#233;</html>\r\n");
    // A new file moved into the page's place would bring its own mode, unless the old one is
    // carried over.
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

    // The folder stays writable, and on POSIX that is enough to rename another file over the page,
    // so the page's own mode has to be respected on purpose. With 0466 group and others may write
    // but the owner may not, so a search for just any write bit would miss it.
    EXPECT_THROW(PageFile::Save(page, "<html>new</html>"), FileError);

    EXPECT_EQ(test::ReadFile(page), "<html>old</html>\r\n");
    EXPECT_EQ(test::TreeContents(folder.Path()).size(), 1u);
}

// Read-only for everyone, and for its owner alone.
INSTANTIATE_TEST_SUITE_P(Permissions, ReadOnlyPageTest, testing::Values(fs::perms(0444), fs::perms(0466)));

// What another program may do to a page while the editor has it open.
struct OnDiskCase {
    const char* name;
    std::optional<std::string> later;  // the file's content then; nothing when it is gone
    // Judged by content: writing the same bytes again counts as no change, even if the file's time
    // moved.
    bool same;
};

class OnDiskTest : public testing::TestWithParam<OnDiskCase> {};

TEST_P(OnDiskTest, TellsAChangedPageFromAnUnchangedOne)
{
    TemporaryFolder folder;
    const auto page = folder / "0001.htm";
    test::WriteFile(page, "<html>as opened</html>\r\n");
    const auto opened = PageFile::ReadOnDisk(page);
    // Without a first reading the comparison below would mean nothing: the removed case could find
    // two missing results alike.
    ASSERT_TRUE(opened.has_value());

    if (GetParam().later) test::WriteFile(page, *GetParam().later);
    else fs::remove(page);

    // A removed page must give a result that differs from the opened one, not an exception, which
    // would fail the test.
    EXPECT_EQ(PageFile::ReadOnDisk(page) == opened, GetParam().same);
}

// Two of the changed pages keep their byte count, so the size alone can't tell them from the
// opened one.
INSTANTIATE_TEST_SUITE_P(Pages, OnDiskTest,
                         testing::Values(OnDiskCase{"written_again_alike", "<html>as opened</html>\r\n", true},
                                         OnDiskCase{"one_letter_changed", "<html>as opemed</html>\r\n", false},
                                         OnDiskCase{"same_size_otherwise", "<html>AS OPENED</html>\r\n", false},
                                         OnDiskCase{"emptied", "", false}, OnDiskCase{"removed", std::nullopt, false}),
                         [](const testing::TestParamInfo<OnDiskCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pictavelo
