/*
 * Runs Create Album on real files in a temporary folder and checks three things: what lands on
 * disk, what the user is told and what the command returns. A test lays out photos, adjusts the
 * settings, calls Create from the shared fixture and then reads the album and the recorded
 * messages. The cases go from refusals that write nothing, through the question about a folder in
 * use, to failures midway and odd entries such as links, hidden files and FIFOs. Tests that need
 * symbolic links or FIFOs skip themselves on Windows.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AlbumTestSupport.h"
#include "generator/HtmlEncoding.h"
#include "platform/FolderLock.h"
#include "platform/PathText.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pictavelo::test {
namespace {

using Outcome = CreateAlbumResult::Outcome;

// The flags tell which settings are filled in before the run; message and focus are the one
// complaint expected and the input field the user is sent back to.
struct CheckCase {
    const char* what;
    bool title, photos, album, albumInsidePhotos;
    const char* message;
    InputField focus;
};

// AlbumFixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CreateAlbumChecks : public AlbumFixture, public testing::WithParamInterface<CheckCase> {};

TEST_P(CreateAlbumChecks, RefuseWithOneMessageAndWriteNothing)
{
    const auto& check = GetParam();
    MakePhotos(Photos(), {"a.jpg"});
    // Starts from bare settings instead of SettingsFor, which would fill in the very fields that
    // the cases leave out.
    AlbumSettings settings;
    if (check.title) settings.AlbumTitle = "Trip";
    if (check.photos) settings.PhotosFolder = Photos().string();
    if (check.album) settings.SetAlbumPath(temp / "album/album.htm");
    // Puts album.htm directly into the photos folder, which makes the two folders the same. It has
    // to follow the line above, whose path it replaces.
    if (check.albumInsidePhotos) settings.SetAlbumPath((Photos() / "album.htm").string());

    const auto result = Create(settings);

    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.focus, check.focus);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, check.message);
    EXPECT_EQ(result.problemPath, "") << "the message names no file";
    EXPECT_EQ(messages.shown[0].caption, "Pictavelo");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    // A lone message in the log shows that neither the overwrite question nor the progress display
    // came before the refusal.
    EXPECT_EQ(log, std::vector<std::string>{"message"});
    EXPECT_FALSE(fs::exists(temp / "album"));
    // The one entry is a.jpg itself. This matters most in the "same folder" case, where output
    // would land right beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Photos()), fs::directory_iterator()), 1);
}

// The cases pin the order of the checks. "nothing" lacks all three fields and hears of the title
// alone; "no photos" lacks the album path too, yet hears of the photos folder first. The check for
// equal folders needs both paths, and it sends the focus to the title.
INSTANTIATE_TEST_SUITE_P(
    InOrder, CreateAlbumChecks,
    testing::Values(
        CheckCase{"nothing", false, false, false, false, "Please enter an Album Title", InputField::AlbumTitle},
        CheckCase{"no title", false, true, true, false, "Please enter an Album Title", InputField::AlbumTitle},
        CheckCase{"no photos", true, false, false, false, "Please select the Photos folder", InputField::PhotosFolder},
        CheckCase{"no album", true, true, false, false, "Please select the Save Album As field", InputField::AlbumPath},
        CheckCase{"same folder", true, true, false, true,
                  "The Photos Folder is the same as the Album Folder.\r\nPlease select another Album Folder.",
                  InputField::AlbumTitle}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in the name of a case, so "no
        // title" becomes "no_title".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

class LineBreakInAlbumFileNameTest : public AlbumFixture, public testing::WithParamInterface<const char*> {};

TEST_P(LineBreakInAlbumFileNameTest, IsRefusedBeforeAnythingIsWritten)
{
    MakePhotos(Photos(), {"a.jpg"});
    auto settings = SettingsFor(Photos());
    settings.SetAlbumPath((temp.Path() / "album" / GetParam()).string());

    const auto result = Create(settings);

    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.focus, InputField::AlbumPath);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "The Save Album As file name holds a line break.\r\nPlease select another file name.");
    EXPECT_FALSE(fs::exists(temp / "album"));
}

// Either character alone is enough for a refusal. The name also goes into the OPEN line of
// autorun.inf, which a line break would cut in two.
INSTANTIATE_TEST_SUITE_P(Names, LineBreakInAlbumFileNameTest, testing::Values("album\n.htm", "album\r.htm"));

struct AutorunCase {
    const char* albumFileName;
    const char* openLine;
};

class AutorunTest : public AlbumFixture, public testing::WithParamInterface<AutorunCase> {};

TEST_P(AutorunTest, OpensTheHomePage)
{
    MakePhotos(Photos(), {"a.jpg"});
    auto settings = SettingsFor(Photos());
    settings.SetAlbumPath((temp.Path() / "album" / GetParam().albumFileName).string());
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);
    // Compares the whole file, so both lines must end in CR LF and nothing may follow them.
    EXPECT_EQ(ReadFile(temp.Path() / "album/autorun.inf"), std::string("[autorun]\r\n") + GetParam().openLine + "\r\n");
}

// A plain name stands bare, while a name with a space is quoted. In " home .html" the leading
// space belongs to the name and has to survive inside the quotes.
INSTANTIATE_TEST_SUITE_P(Names, AutorunTest,
                         testing::Values(AutorunCase{"album.htm", "OPEN=explorer.exe album.htm"},
                                         AutorunCase{"my album.htm", "OPEN=explorer.exe \"my album.htm\""},
                                         AutorunCase{" home .html", "OPEN=explorer.exe \" home .html\""}));

// The background's own file name, and the name its copy must get in the album's Bitmaps folder,
// which it shares with the navigation icons.
struct BackgroundCase {
    const char* fileName;
    const char* copyName;
};

class BackgroundImageTest : public AlbumFixture, public testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundImageTest, NeverReplacesANavigationIcon)
{
    MakePhotos(Photos(), {"a.jpg"});
    WriteFile(temp.Path() / "themes" / GetParam().fileName, "GIF89a background");
    auto settings = SettingsFor(Photos());
    settings.Design.BackImage = (temp.Path() / "themes" / GetParam().fileName).string();
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);

    const auto bitmaps = temp.Path() / "album/Bitmaps";
    // The fixture writes each icon with its own name as content, so an icon overwritten by the
    // background, or by another icon, shows up here.
    for (const auto icon : PageVocabulary::Icon::kAll)
        EXPECT_EQ(ReadFile(bitmaps / icon), "GIF89a " + std::string(icon));
    EXPECT_EQ(ReadFile(bitmaps / GetParam().copyName), "GIF89a background");
    const auto styleSheet = ReadFile(temp.Path() / "album/Styles/styles.css");
    // The style sheet must point to the copy's new name; with the old one the pages would be tiled
    // with the navigation icon.
    EXPECT_NE(styleSheet.find(HtmlEncoding::CssUrl("../Bitmaps", GetParam().copyName)), std::string::npos);
}

// A clash puts the number before the extension: next.gif becomes "next (2).gif". The letters keep
// their case, and "views.gif.gif" is compared as a whole name, so it needs no number.
INSTANTIATE_TEST_SUITE_P(Names, BackgroundImageTest,
                         testing::Values(BackgroundCase{"paper.gif", "paper.gif"},
                                         BackgroundCase{"next.gif", "next (2).gif"},
                                         BackgroundCase{"Home.GIF", "Home (2).GIF"},
                                         BackgroundCase{"views.gif.gif", "views.gif.gif"}));

constexpr const char* kNotEmptyQuestion =
    "The Album Folder is not empty. Other Pictavelo Albums \r\nin this folder will be overwritten. Do you want to "
    "continue?";

TEST_F(AlbumFixture, AFolderWithOnlyHiddenEntriesIsEmpty)
{
    MakePhotos(Photos(), {"a.jpg"});
    WriteFile(temp.Path() / "album/.hidden", "x");
    // A leading dot hides a file on POSIX systems but means nothing on Windows, so the file is
    // marked as hidden too.
    MarkHidden(temp.Path() / "album/.hidden");
    auto settings = SettingsFor(Photos());
    EXPECT_EQ(Create(settings).outcome, Outcome::Created);
    EXPECT_TRUE(messages.asked.empty());
}

TEST_F(AlbumFixture, NoToTheQuestionWritesNothing)
{
    MakePhotos(Photos(), {"a.jpg"});
    WriteFile(temp.Path() / "album/notes.txt", "mine");
    // The fixture answers yes unless told otherwise, which is why the tests that run twice into
    // one folder get past this question.
    messages.answer = false;
    auto settings = SettingsFor(Photos());

    const auto result = Create(settings);

    // A no from the user is Declined, kept apart from Refused, where the command itself turns the
    // settings down. As the log shows below, no message follows the question.
    EXPECT_EQ(result.outcome, Outcome::Declined);
    EXPECT_EQ(result.focus, InputField::AlbumTitle);
    ASSERT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(messages.asked[0].text, kNotEmptyQuestion);
    EXPECT_EQ(messages.asked[0].icon, MessageIcon::Information);
    EXPECT_EQ(log, std::vector<std::string>{"question"});
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path() / "album"), fs::directory_iterator()), 1);
}

TEST_F(AlbumFixture, ASecondRunAsksAndWritesTheSameFiles)
{
    MakePhotos(Photos(), {"Summer/1 Beach.jpg", "Summer/2 Pier.jpg"});
    auto settings = SettingsFor(Photos());
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);
    const auto firstPage = ReadFile(temp.Path() / "album/Pages/1 Beach.htm");
    // The first run finds no album folder and has nothing to ask. Its own output is what makes the
    // second run ask.
    EXPECT_TRUE(messages.asked.empty());

    ASSERT_EQ(Create(settings).outcome, Outcome::Created);
    EXPECT_EQ(messages.asked.size(), 1u);
    EXPECT_EQ(ReadFile(temp.Path() / "album/Pages/1 Beach.htm"), firstPage);
    // The first closing tag is also the last, so the page was replaced. Had the second run
    // appended to it, there would be two.
    EXPECT_EQ(ReadFile(temp.Path() / "album/Sections/Summer.htm").find("</html>"),
              ReadFile(temp.Path() / "album/Sections/Summer.htm").rfind("</html>"));
}

TEST_F(AlbumFixture, TellsWhereTheAlbumIsThenHidesTheProgress)
{
    MakePhotos(Photos(), {"1 Beach.jpg", "Sub/2 Pier.jpg"});
    auto settings = SettingsFor(Photos());

    const auto result = Create(settings);

    EXPECT_EQ(result.outcome, Outcome::Created);
    // The message comes while the progress display is still up, and the display is hidden last.
    EXPECT_EQ(log, (std::vector<std::string>{"show progress", "message", "hide progress"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The album has been created in " + (temp / "album"));
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(result.albumPath, temp / "album/album.htm") << "the album the Edit command opens";

    std::vector<std::string> texts;
    for (const auto& report : progress.reports) texts.push_back(report.text);
    const auto beach = (Photos() / "1 Beach.jpg").string(), pier = CoreText(Below(Photos(), "Sub/2 Pier.jpg"));
    // The whole tree is walked four times, and each pass reports the photos in the same order. A
    // pass that skipped or reordered photos would change this list.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Pass: 1 " + beach, "Pass: 1 " + pier, "Pass: 2 " + beach, "Pass: 2 " + pier,
                                        "Pass: 3 " + beach, "Pass: 3 " + pier, "Pass: 4 " + beach, "Pass: 4 " + pier}));
    EXPECT_EQ(progress.reports.back().photoCount, 2u);
}

TEST_F(AlbumFixture, AMissingIconStopsTheRunWithAMessageAndTheNextRunStartsAfresh)
{
    MakePhotos(Photos(), {"a.jpg"});
    // Taking one icon out of the program folder makes the run fail while it gathers its own files,
    // with nothing wrong in the settings or photos.
    fs::remove(ProgramFolder() / PageVocabulary::Icon::kHome);
    auto settings = SettingsFor(Photos());

    const auto result = Create(settings);

    EXPECT_EQ(result.outcome, Outcome::Failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The album could not be created.\r\nCannot read \"" +
                                          (ProgramFolder() / PageVocabulary::Icon::kHome).string() +
                                          "\": No such file or directory");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    // The progress display is taken down after a failure as well, and only after the message was
    // shown.
    EXPECT_EQ(log.back(), "hide progress");

    // With the icon back, the same settings must succeed: whatever the failed run left in the
    // album folder may at most bring up the question, which the fixture answers with yes.
    WriteFile(ProgramFolder() / PageVocabulary::Icon::kHome, "GIF89a");
    EXPECT_EQ(Create(settings).outcome, Outcome::Created);
}

// The first photo is large, so its copy is still running when a quicker walk would
// write the third photo's pages; the copies of the later ones may wait for it.
TEST_F(AlbumFixture, AFailedPhotoCopyStopsTheWalkBeforeTheNextPhotosPages)
{
    MakePhotos(Photos(), {"b.jpg", "c.jpg"});
    WriteFile(Photos() / "a.jpg", std::string(std::size_t(8) << 20, 'a'));
    // A folder in the place of the copy of b.jpg makes that copy fail. It also means the album
    // folder is not empty, so the question is asked and answered with yes.
    fs::create_directories(temp.Path() / "album/Photos/b.jpg");
    const auto before = TreeContents(Photos());

    const auto result = Create(SettingsFor(Photos()));

    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.message, "The album could not be created.\r\nThe photo \"" + (Photos() / "b.jpg").string() +
                                  "\" could not be copied.\r\nCannot write \"" + (temp / "album/Photos/b.jpg") +
                                  "\": " + kCauseFolderInTheWay);
    EXPECT_EQ(result.problemPath, temp / "album/Photos/b.jpg") << "the file that failed, not the photo";
    // The photo before the failure has its page, and the one after it has none, so the walk ended
    // at b.jpg instead of running on and reporting the error at the end.
    EXPECT_TRUE(fs::exists(temp.Path() / "album/Pages/a.htm"));
    EXPECT_FALSE(fs::exists(temp.Path() / "album/Pages/c.htm"));
    EXPECT_FALSE(fs::exists(temp.Path() / "album/Pages/c$H.htm"));
    EXPECT_EQ(TreeContents(Photos()), before);
}

TEST_F(AlbumFixture, AnAlbumInsideThePhotoTreeNeverWalksItsOwnOutput)
{
    MakePhotos(Photos(), {"Summer/a.jpg", "Winter/b.jpg"});
    // The album folder is photos/Summer itself, so album.htm and the output folders lie next to
    // the photo a.jpg.
    auto settings = SettingsFor(Photos(), "photos/Summer");
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);
    // The second run is the real trial, since the tree now holds the album's own Photos folder
    // with copies in it. Walked like any other folder, it would give a section "Photos" and a
    // second page "a (2).htm".
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);

    const auto home = ReadFile(Photos() / "Summer/album.htm");
    EXPECT_NE(home.find(R"(<a href=".\Sections\Summer.htm">Summer</a>)"), std::string::npos);
    EXPECT_NE(home.find(R"(<a href=".\Sections\Winter.htm">Winter</a>)"), std::string::npos);
    EXPECT_EQ(home.find("Photos.htm"), std::string::npos);
    EXPECT_FALSE(fs::exists(Photos() / "Summer/Pages/a (2).htm"));
}

// A root folder ("/") has no name of its own either; both would give a hidden section.
TEST_F(AlbumFixture, APhotosFolderGivenWithASeparatorAtTheEndNamesItsSection)
{
    MakePhotos(Photos(), {"a.jpg", "Summer/b.jpg"});
    auto settings = SettingsFor(Photos());
    settings.PhotosFolder += PathText::kSeparator;
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);

    const auto home = ReadFile(temp.Path() / "album/album.htm");
    EXPECT_NE(home.find(R"(<a href=".\Sections\photos.htm">photos</a>)"), std::string::npos);
    // Taking the text after the last separator as the section's name would give an empty name
    // here, and with it a page called ".htm".
    EXPECT_FALSE(fs::exists(temp.Path() / "album/Sections/.htm"));
    EXPECT_TRUE(fs::exists(temp.Path() / "album/Sections/photos.htm"));
}

TEST_F(AlbumFixture, ASymbolicLinkLoopIsWalkedOnce)
{
#ifdef _WIN32
    GTEST_SKIP() << "making symbolic links takes a privilege on Windows";
#endif
    MakePhotos(Photos(), {"Summer/a.jpg", "Summer/Deeper/b.jpg"});
    // One link leads from the deepest folder back to the top, the other gives Summer a second name
    // beside it. Followed blindly, the first would never end and the second would bring a.jpg in
    // again.
    fs::create_directory_symlink(Photos(), Photos() / "Summer/Deeper/back to top");
    fs::create_directory_symlink(Photos() / "Summer", Photos() / "also summer");
    auto settings = SettingsFor(Photos());

    ASSERT_EQ(Create(settings).outcome, Outcome::Created);
    // Two photos are counted although Summer can be reached by several paths; a repeat would also
    // have been numbered "a (2)" in the section's page.
    EXPECT_EQ(progress.reports.back().photoCount, 2u);
    EXPECT_EQ(ReadFile(temp.Path() / "album/Sections/Summer.htm").find("a (2)"), std::string::npos);
}

struct FolderLinkCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // link in the photo tree -> target, below temp
    // The section names in the order in which the home page links to them.
    std::vector<std::string> sections;
};

class FolderLinkTest : public AlbumFixture, public testing::WithParamInterface<FolderLinkCase> {};

TEST_P(FolderLinkTest, EachFolderIsWalkedOnceUnderItsOwnName)
{
#ifdef _WIN32
    GTEST_SKIP() << "making symbolic links takes a privilege on Windows";
#endif
    MakePhotos(Photos(), {"Summer/a.jpg", "Summer/Deeper/b.jpg"});
    // No photo lies directly in "elsewhere", so a link to it adds the section "Outside" and none
    // under the link's own name.
    MakePhotos(temp.Path() / "elsewhere", {"Outside/c.jpg"});
    for (const auto& [link, target] : GetParam().links)
        fs::create_directory_symlink(temp.Path() / target, temp.Path() / link);
    const auto before = TreeContents(Photos());

    ASSERT_EQ(Create(SettingsFor(Photos())).outcome, Outcome::Created);

    const auto home = ReadFile(temp.Path() / "album/album.htm");
    std::vector<std::string> sections;
    const std::string linkStart = R"(<a href=".\Sections\)";
    // Collects the section names in page order by cutting out what stands between the link's fixed
    // start and the next ".htm": a link to .\Sections\Summer.htm yields "Summer".
    for (auto at = home.find(linkStart); at != std::string::npos; at = home.find(linkStart, at + 1))
        sections.push_back(home.substr(at + linkStart.size(), home.find(".htm", at) - at - linkStart.size()));
    EXPECT_EQ(sections, GetParam().sections);
    EXPECT_EQ(TreeContents(Photos()), before);
}

// A folder inside the tree keeps its own name and place whichever link leads to it. In the last
// case Away is met before Summer and leads into it through Back, yet Summer still comes after
// Outside. Two links to one outside folder give its section once.
INSTANTIATE_TEST_SUITE_P(
    Links, FolderLinkTest,
    testing::Values(
        // "Also" sorts before "Summer": the link must not take the folder's place.
        FolderLinkCase{"link inside before its target", {{"photos/Also", "photos/Summer"}}, {"Summer", "Deeper"}},
        FolderLinkCase{"link inside to a subfolder", {{"photos/Deep", "photos/Summer/Deeper"}}, {"Summer", "Deeper"}},
        FolderLinkCase{"link to the top", {{"photos/Summer/Top", "photos"}}, {"Summer", "Deeper"}},
        FolderLinkCase{"two links outside to one folder",
                       {{"photos/Away", "elsewhere"}, {"photos/Far", "elsewhere"}},
                       {"Outside", "Summer", "Deeper"}},
        FolderLinkCase{"link outside that leads back inside",
                       {{"photos/Away", "elsewhere"}, {"elsewhere/Back", "photos/Summer"}},
                       {"Outside", "Summer", "Deeper"}}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(AlbumFixture, HiddenEntriesAndOtherFilesAreNotPhotos)
{
    // Two of these count. The extension must be .jpg in any letter case, which rules out b.jpeg,
    // and it must be the last one, which rules out e.jpg.txt. A hidden folder is not entered,
    // while "Folder.jpg" is a folder like any other and its f.jpg is a photo.
    MakePhotos(Photos(), {"a.JPG", "b.jpeg", ".c.jpg", ".hidden/d.jpg", "notes.txt", "e.jpg.txt", "Folder.jpg/f.jpg"});
    MarkHidden(Photos() / ".c.jpg");
    MarkHidden(Photos() / ".hidden");
    auto settings = SettingsFor(Photos());
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);
    std::vector<std::string> copied;
    for (const auto& entry : fs::directory_iterator(temp.Path() / "album/Photos"))
        copied.push_back(entry.path().filename().string());
    // Directories are listed in no fixed order, so the names are sorted before they are compared.
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"a.JPG", "f.jpg"}));
}

struct AlbumLinkCase {
    const char* what;
    const char* link;    // in the album folder
    const char* target;  // below the test's root, with what it holds left alone
};

class LinkInTheAlbumTest : public AlbumFixture, public testing::WithParamInterface<AlbumLinkCase> {};

// A first run builds a complete album, one piece of it is swapped for a link to something outside,
// and a second run must put a real file or folder back in its place.
TEST_P(LinkInTheAlbumTest, IsReplacedNeverWrittenThrough)
{
#ifdef _WIN32
    GTEST_SKIP() << "making symbolic links takes a privilege on Windows";
#endif
    MakePhotos(Photos(), {"S/a.jpg", "S/b.jpg"});
    WriteFile(temp.Path() / "elsewhere/keep.txt", "keep");
    auto settings = SettingsFor(Photos());
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);
    const auto link = temp.Path() / "album" / GetParam().link;
    // remove_all and not remove, because the "album_folder" case takes away a folder with copies
    // in it.
    fs::remove_all(link);
    fs::create_symlink(temp.Path() / GetParam().target, link);
    const auto photos = TreeContents(Photos());
    const auto elsewhere = TreeContents(temp.Path() / "elsewhere");

    ASSERT_EQ(Create(settings).outcome, Outcome::Created);

    // Opening the link for writing would change its target. In the "copied_photo" case that is the
    // user's own b.jpg, which would end up holding the picture of a.jpg.
    EXPECT_EQ(TreeContents(Photos()), photos);
    EXPECT_EQ(TreeContents(temp.Path() / "elsewhere"), elsewhere);
    EXPECT_FALSE(fs::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(Writers, LinkInTheAlbumTest,
                         testing::Values(AlbumLinkCase{"copied_photo", "Photos/a.jpg", "photos/S/b.jpg"},
                                         AlbumLinkCase{"autorun", "autorun.inf", "elsewhere/keep.txt"},
                                         AlbumLinkCase{"style_sheet", "Styles/styles.css", "elsewhere/keep.txt"},
                                         AlbumLinkCase{"home_page", "album.htm", "elsewhere/keep.txt"},
                                         AlbumLinkCase{"section_page", "Sections/S.htm", "elsewhere/keep.txt"},
                                         AlbumLinkCase{"icon", "Bitmaps/next.gif", "elsewhere/keep.txt"},
                                         AlbumLinkCase{"album_folder", "Photos", "elsewhere"}),
                         [](const auto& info) { return std::string(info.param.what); });

#ifdef _WIN32
constexpr const char* kNoFifos = "Windows has no FIFOs and no devices in folders";
#else
// A FIFO that the test holds open at both ends, so that opening it never waits: a reader
// that does not look at what it opens gets an empty file instead of hanging the test.
class HeldFifo {
public:
    explicit HeldFifo(const fs::path& path)
    {
        fs::create_directories(path.parent_path());
        // EXPECT and not ASSERT, because ASSERT returns from the function in a way a constructor
        // does not allow.
        EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
        // O_RDWR makes this one descriptor both reader and writer. Opened for reading alone, the
        // FIFO would make the call wait for a writer.
        descriptor_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
    ~HeldFifo() { ::close(descriptor_); }
    // A copy would close the same descriptor a second time, so the class can't be copied; its
    // users build it in place with emplace.
    HeldFifo(const HeldFifo&) = delete;
    HeldFifo& operator=(const HeldFifo&) = delete;

private:
    int descriptor_;
};
#endif

struct NotARegularFileCase {
    const char* what;
    // Puts the path into one of the settings, so that one test body serves the cover, the
    // background and the audio file.
    void (*use)(AlbumSettings& settings, const std::string& path);
    bool fifo;  // else a device
};

class NotARegularFileTest : public AlbumFixture, public testing::WithParamInterface<NotARegularFileCase> {};

TEST_P(NotARegularFileTest, IsNamedNotRead)
{
#ifdef _WIN32
    GTEST_SKIP() << kNoFifos;
#else
    MakePhotos(Photos(), {"a.jpg"});
    // /dev/null opens and reads without an error, as if it were an empty file. The run fails only
    // if it looks at the file's type.
    const auto path = GetParam().fifo ? temp.Path() / "elsewhere/f.jpg" : fs::path("/dev/null");
    // Empty in the device cases. Otherwise it lives to the end of the test, so the FIFO has a
    // writer for as long as Create runs.
    std::optional<HeldFifo> fifo;
    if (GetParam().fifo) fifo.emplace(path);
    auto settings = SettingsFor(Photos());
    GetParam().use(settings, path.string());

    const auto result = Create(settings);

    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.message,
              "The album could not be created.\r\nCannot read \"" + path.string() + "\": Not a regular file");
    EXPECT_EQ(result.problemPath, path.string());
#endif
}

void UseAsCover(AlbumSettings& settings, const std::string& path) { settings.SetCoverPhoto(path); }
void UseAsBackground(AlbumSettings& settings, const std::string& path) { settings.Design.BackImage = path; }
void UseAsAudio(AlbumSettings& settings, const std::string& path) { settings.SetAudioFile(path); }

INSTANTIATE_TEST_SUITE_P(Inputs, NotARegularFileTest,
                         testing::Values(NotARegularFileCase{"fifo_cover", UseAsCover, true},
                                         NotARegularFileCase{"fifo_background", UseAsBackground, true},
                                         NotARegularFileCase{"fifo_audio", UseAsAudio, true},
                                         NotARegularFileCase{"device_cover", UseAsCover, false},
                                         NotARegularFileCase{"device_audio", UseAsAudio, false}),
                         [](const auto& info) { return std::string(info.param.what); });

#ifndef _WIN32
// Swaps the second photo for a FIFO as soon as the walk reports the first.
class SwappingProgress : public ProgressReporter {
public:
    explicit SwappingProgress(fs::path photo) : photo_(std::move(photo)) {}
    void ShowProgressDisplay() override {}
    void Report(const WalkProgress&) override
    {
        // The FIFO doubles as the mark that the swap is done, so later reports change nothing.
        if (fifo_) return;
        // The photo has to go first, since mkfifo fails when the name is taken.
        fs::remove(photo_);
        fifo_.emplace(photo_);
    }
    void HideProgressDisplay() override {}

private:
    fs::path photo_;
    std::optional<HeldFifo> fifo_;
};
#endif

TEST_F(AlbumFixture, APhotoSwappedForAFifoDuringTheRunIsNamedNotRead)
{
#ifdef _WIN32
    GTEST_SKIP() << kNoFifos;
#else
    MakePhotos(Photos(), {"a.jpg", "b.jpg"});
    SwappingProgress swapping(Photos() / "b.jpg");
    // Built by hand because the fixture's Create is tied to the recording progress, while this
    // test needs the one that swaps the file.
    CreateAlbumCommand command(messages, swapping, ProgramFolder().string());

    const auto result = command.Run(SettingsFor(Photos()));

    EXPECT_EQ(result.outcome, Outcome::Failed);
    // Looks for the part that names the file and the cause, and leaves open what the message says
    // around it.
    EXPECT_NE(result.message.find("Cannot read \"" + (Photos() / "b.jpg").string() + "\": Not a regular file"),
              std::string::npos)
        << result.message;
    EXPECT_EQ(result.problemPath, (Photos() / "b.jpg").string());
#endif
}

TEST_F(AlbumFixture, ARunIntoAnAlbumFolderThatAnotherRunHoldsIsRefused)
{
    MakePhotos(Photos(), {"a.jpg"});
    const auto album = temp.Path() / "album";
    fs::create_directories(album);
    // Held in an optional so that reset() can end the "other run" in the middle of the test;
    // std::in_place builds the lock right there from the folder's path.
    std::optional<FolderLock> otherRun(std::in_place, album.string());
    ASSERT_TRUE(otherRun->Held());
    // Taken while the lock is held and compared after its release, so neither the refused run nor
    // the lock itself may show up as a change in the tree.
    const auto before = TreeContents(temp.Path());
    auto settings = SettingsFor(Photos());

    const auto refused = Create(settings);
    otherRun.reset();

    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.focus, InputField::AlbumPath);
    EXPECT_EQ(refused.message, "Another Create Album is writing into the Album Folder \"" + album.string() +
                                   "\".\r\nPlease wait until it has finished, or select another Album Folder.");
    EXPECT_EQ(refused.problemPath, album.string());
    // The refusal comes before the progress display, so the message is all there is in the log.
    EXPECT_EQ(log, std::vector<std::string>{"message"});
    EXPECT_EQ(TreeContents(temp.Path()), before);

    // Once the other run is over, the lock leaves nothing behind in the album folder.
    ASSERT_EQ(Create(settings).outcome, Outcome::Created);
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(album)) entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    // The full content of a new album folder, where a forgotten lock or temporary file would stand
    // out. Capitals sort before small letters, which puts the folders first.
    EXPECT_EQ(entries, (std::vector<std::string>{"Bitmaps", "Pages", "Photos", "Sections", "Sounds", "Styles",
                                                 "album.htm", "autorun.inf", "pictavelo-album.json"}));
}

TEST_F(AlbumFixture, AnEntryWhoseTypeCannotBeReadStopsTheRunNamingIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "making symbolic links takes a privilege on Windows";
#endif
    MakePhotos(Photos(), {"a.jpg"});
    fs::create_symlink(Photos() / "nowhere.jpg", Photos() / "dangling.jpg");  // no photo, and no fault either
    // A link to itself exists but can't be resolved, so the run can't tell whether it is a photo.
    // The dangling link above differs: its target is plainly missing, and it is passed over.
    fs::create_symlink(Photos() / "loop.jpg", Photos() / "loop.jpg");
    const auto before = TreeContents(Photos());

    const auto result = Create(SettingsFor(Photos()));

    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.message, "The album could not be created.\r\nCannot read \"" + (Photos() / "loop.jpg").string() +
                                  "\": Too many levels of symbolic links");
    EXPECT_EQ(result.problemPath, (Photos() / "loop.jpg").string());
    EXPECT_EQ(TreeContents(Photos()), before);

    // Only the loop is removed. That the next run succeeds with the dangling link still in the
    // tree shows that the loop alone had stopped the first.
    fs::remove(Photos() / "loop.jpg");
    EXPECT_EQ(Create(SettingsFor(Photos())).outcome, Outcome::Created);
}

}  // namespace
}  // namespace pictavelo::test
