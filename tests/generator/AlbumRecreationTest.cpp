// Making an album again: what the album's record keeps (captions and titles), what it removes
// (what the album wrote and no longer needs), and what it never touches (files it did not write).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "AlbumTestSupport.h"
#include "generator/AlbumRecord.h"
#include "platform/CancelFlag.h"

namespace pictavelo::test {
namespace {

using namespace std::chrono_literals;
namespace Folder = PageVocabulary::Folder;

const std::string kCaption = "<a> & b \xF0\x9F\x8C\x8A\r\nline two";  // an emoji (U+1F30A) and a line break
const std::string kCaptionMarkup = "&lt;a&gt; &amp; b &#127754;<br>line two";
const std::string kTitle = "Our \"beach\"";
const std::string kTitleMarkup = "Our &quot;beach&quot;";

// A tree of three photos made a while ago, so that the record can trust their stamps.
class AlbumRecreationTest : public AlbumFixture {
protected:
    AlbumRecreationTest() { AddPhotos({"1 Beach.jpg", "2 Pier.jpg", "Summer/3 Dunes.jpg"}); }

    void AddPhotos(const std::vector<std::string>& photos)
    {
        MakePhotos(Photos(), photos);
        for (const auto& photo : photos) fs::last_write_time(Below(Photos(), photo), kLastYear);
    }

    fs::path Album() const { return temp.Path() / "album"; }
    fs::path InAlbum(std::string_view folder, const std::string& name) const { return Album() / folder / name; }

    void CreateOk(const AlbumSettings& settings)
    {
        const auto result = Create(settings);
        ASSERT_EQ(result.outcome, CreateAlbumResult::Outcome::Created) << result.message;
    }

    // Changes the album's record as the editor's Save does.
    void EditRecord(const std::function<void(AlbumRecord&)>& change) const
    {
        auto record = AlbumRecordFile::Read(CoreText(Album()));
        ASSERT_TRUE(record);
        change(*record);
        AlbumRecordFile::Write(CoreText(Album()), *record);
    }

    void SetCaptionAndTitle(const std::string& source)
    {
        EditRecord([&](AlbumRecord& record) {
            for (auto& photo : record.photos) {
                if (photo.source != source) continue;
                photo.caption = kCaption;
                photo.title = kTitle;
            }
        });
    }

    // The album's files but its record, which names its own folder and times.
    std::map<std::string, std::string> AlbumFiles(const fs::path& album) const
    {
        auto files = TreeContents(album);
        files.erase(std::string(AlbumRecordFile::kName));
        return files;
    }

    const fs::file_time_type kLastYear = fs::file_time_type::clock::now() - 365 * 24h;
};

TEST_F(AlbumRecreationTest, CaptionsAndTitlesSurviveRemovedPhotosLeaveAndTheRestIsAFirstRun)
{
    CreateOk(SettingsFor(Photos()));
    SetCaptionAndTitle("1 Beach.jpg");
    AddPhotos({"Summer/4 Rocks.jpg"});
    fs::remove(Photos() / "2 Pier.jpg");
    CreateOk(SettingsFor(Photos()));
    CreateOk(SettingsFor(Photos(), "fresh"));

    for (const auto page : {"1 Beach.htm", "1 Beach$H.htm"}) {
        const auto text = ReadFile(InAlbum(Folder::kPages, page));
        EXPECT_NE(text.find("<span id=\"caption\">" + kCaptionMarkup + "</span>"), std::string::npos) << page;
        EXPECT_NE(text.find(">" + kTitleMarkup + "</p>"), std::string::npos) << page;
    }
    for (const auto page : {"photos.htm", "photosTN.htm"})
        EXPECT_NE(ReadFile(InAlbum(Folder::kSections, page)).find(kTitleMarkup), std::string::npos) << page;
    for (const auto& gone : {InAlbum(Folder::kPhotos, "2 Pier.jpg"), InAlbum(Folder::kPages, "2 Pier.htm"),
                             InAlbum(Folder::kPages, "2 Pier$H.htm")})
        EXPECT_FALSE(fs::exists(gone)) << gone;

    // Apart from the caption and the title, the album is the one a first run of the new tree makes.
    auto again = AlbumFiles(Album());
    for (auto& [path, content] : again) {
        for (const auto& [set, made] :
             {std::pair{kCaptionMarkup, std::string()}, {kTitleMarkup, std::string("Beach")}}) {
            for (auto at = content.find(set); at != std::string::npos; at = content.find(set, at + made.size()))
                content.replace(at, set.size(), made);
        }
    }
    EXPECT_EQ(again, AlbumFiles(temp.Path() / "fresh"));
}

TEST_F(AlbumRecreationTest, APhotoThatLeftTheTreeTakesItsCaptionWithIt)
{
    CreateOk(SettingsFor(Photos()));
    SetCaptionAndTitle("2 Pier.jpg");
    const auto pier = ReadFile(Photos() / "2 Pier.jpg");
    fs::remove(Photos() / "2 Pier.jpg");
    CreateOk(SettingsFor(Photos()));
    WriteFile(Photos() / "2 Pier.jpg", pier);
    CreateOk(SettingsFor(Photos()));

    EXPECT_EQ(ReadFile(InAlbum(Folder::kPages, "2 Pier.htm")).find(kCaptionMarkup), std::string::npos);
}

TEST_F(AlbumRecreationTest, AChangedLeftoverIsKeptAndNamed)
{
    CreateOk(SettingsFor(Photos()));
    const auto page = InAlbum(Folder::kPages, "2 Pier.htm");
    WriteFile(page, "my own notes");
    fs::remove(Photos() / "2 Pier.jpg");
    CreateOk(SettingsFor(Photos()));

    EXPECT_EQ(ReadFile(page), "my own notes");
    EXPECT_FALSE(fs::exists(InAlbum(Folder::kPhotos, "2 Pier.jpg")));
    const auto warnings = messages.shown.at(messages.shown.size() - 2);
    EXPECT_EQ(warnings.icon, MessageIcon::Warning);
    EXPECT_NE(warnings.text.find(CoreText(page)), std::string::npos) << warnings.text;
    // Still the album's own: the next run neither refuses it nor names it as new.
    CreateOk(SettingsFor(Photos()));
}

TEST_F(AlbumRecreationTest, ThumbnailsTurnedOffLeaveWithTheirFolder)
{
    auto settings = SettingsFor(Photos());
    settings.Design.Thumbnails = true;
    CreateOk(settings);
    ASSERT_TRUE(fs::exists(Album() / Folder::kThumbnails));
    settings.Design.Thumbnails = false;
    CreateOk(settings);
    EXPECT_FALSE(fs::exists(Album() / Folder::kThumbnails));
}

struct ForeignFileCase {
    const char* name;
    const char* path;  // inside the album folder
    bool afterFirstRun;
};

class AlbumForeignFileTest : public AlbumRecreationTest, public testing::WithParamInterface<ForeignFileCase> {};

TEST_P(AlbumForeignFileTest, IsRefusedBeforeAnythingIsWrittenAndLeftAlone)
{
    if (GetParam().afterFirstRun) CreateOk(SettingsFor(Photos()));
    const auto foreign = Album() / NativePath::FromUtf8(GetParam().path);
    WriteFile(foreign, "not the album's");
    const auto before = TreeContents(Album());

    const auto result = Create(SettingsFor(Photos()));

    EXPECT_EQ(result.outcome, CreateAlbumResult::Outcome::Refused);
    EXPECT_EQ(result.focus, InputField::AlbumPath);
    EXPECT_EQ(result.problemPath, CoreText(foreign));
    EXPECT_NE(result.message.find(CoreText(foreign)), std::string::npos) << result.message;
    EXPECT_EQ(TreeContents(Album()), before);
}

const ForeignFileCase kForeignFiles[] = {
    {"APhotoOfTheUsersInPhotos", "Photos/mine.jpg", true},     {"APageInPages", "Pages/notes.htm", true},
    {"AStyleSheetBesideTheAlbums", "Styles/extra.css", true},  {"AnImageInBitmaps", "Bitmaps/mine.gif", true},
    {"ThePageWhereTheHomePageGoes", "album.htm", false},       {"AutorunInf", "autorun.inf", false},
    {"AFileInANewAlbumsFolder", "Sections/Summer.htm", false},
};

INSTANTIATE_TEST_SUITE_P(Places, AlbumForeignFileTest, testing::ValuesIn(kForeignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlbumRecreationTest, ARecordThatCantBeReadStopsTheRunBeforeAnythingIsWritten)
{
    CreateOk(SettingsFor(Photos()));
    const auto record = Album() / std::string(AlbumRecordFile::kName);
    WriteFile(record, "{ not json");
    const auto before = TreeContents(Album());

    const auto result = Create(SettingsFor(Photos()));

    EXPECT_EQ(result.outcome, CreateAlbumResult::Outcome::Refused);
    EXPECT_EQ(result.problemPath, CoreText(record));
    EXPECT_EQ(TreeContents(Album()), before);
}

// A photo whose content changed though its size and time did not (a tag editor told to keep
// file dates), and photos of one size and time that swapped names, are copied again.
TEST_F(AlbumRecreationTest, PhotosChangedBehindTheirSizeAndTimeAreCopiedAgain)
{
    AddPhotos({"5 Gull.jpg", "6 Tern.jpg"});  // the same size and time
    CreateOk(SettingsFor(Photos()));
    WriteFile(Photos() / "1 Beach.jpg", "JPEG 1 Beach.jpX");
    fs::last_write_time(Photos() / "1 Beach.jpg", kLastYear);
    fs::rename(Photos() / "5 Gull.jpg", Photos() / "swap");
    fs::rename(Photos() / "6 Tern.jpg", Photos() / "5 Gull.jpg");
    fs::rename(Photos() / "swap", Photos() / "6 Tern.jpg");
    CreateOk(SettingsFor(Photos()));

    for (const auto photo : {"1 Beach.jpg", "5 Gull.jpg", "6 Tern.jpg"})
        EXPECT_EQ(ReadFile(InAlbum(Folder::kPhotos, photo)), ReadFile(Photos() / photo)) << photo;
}

TEST_F(AlbumRecreationTest, AnUnchangedPhotosCopyIsKeptUnlessRebuilt)
{
    CreateOk(SettingsFor(Photos()));
    const auto copy = InAlbum(Folder::kPhotos, "1 Beach.jpg");
    const auto identity = FileSystem::PhotoStampOf(CoreText(copy));
    CreateOk(SettingsFor(Photos()));
    EXPECT_EQ(FileSystem::PhotoStampOf(CoreText(copy)), identity);

    CreateAlbumCommand command(messages, progress, CoreText(ProgramFolder()));
    ASSERT_EQ(command.Run(SettingsFor(Photos()), CreateAlbumMode::Rebuild).outcome,
              CreateAlbumResult::Outcome::Created);
    EXPECT_NE(FileSystem::PhotoStampOf(CoreText(copy)), identity);
}

TEST_F(AlbumRecreationTest, APhotoChangedAsItWasStampedIsCopiedAgain)
{
    // Made now: within the tick of the moment its stamp is taken.
    MakePhotos(Photos(), {"7 Now.jpg"});
    CreateOk(SettingsFor(Photos()));
    const auto copy = InAlbum(Folder::kPhotos, "7 Now.jpg");
    const auto stamp = FileSystem::PhotoStampOf(CoreText(copy));
    CreateOk(SettingsFor(Photos()));
    EXPECT_NE(FileSystem::PhotoStampOf(CoreText(copy)), stamp);
}

#ifdef __linux__
// Every file written, made, moved into or removed from the album folder and its folders
// between its making and Written().
class AlbumWatch {
public:
    explicit AlbumWatch(const fs::path& album) : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        constexpr auto kEvents = IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_ATTRIB;
        folders_[inotify_add_watch(inotify_, album.c_str(), kEvents)] = "";
        for (const auto& entry : fs::directory_iterator(album)) {
            if (entry.is_directory())
                folders_[inotify_add_watch(inotify_, entry.path().c_str(), kEvents)] =
                    entry.path().filename().string() + "/";
        }
    }
    ~AlbumWatch() { close(inotify_); }

    std::set<std::string> Written() const
    {
        std::set<std::string> written;
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t length; (length = read(inotify_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) written.insert(folders_.at(event->wd) + event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return written;
    }

private:
    int inotify_;
    std::map<int, std::string> folders_;
};

TEST_F(AlbumRecreationTest, MakingAnUnchangedAlbumAgainWritesNothingButItsRecord)
{
    auto settings = SettingsFor(Photos());
    settings.SetCoverPhoto(CoreText(Photos() / "1 Beach.jpg"));
    CreateOk(settings);
    const AlbumWatch watch(Album());
    CreateOk(settings);

    for (const auto& written : watch.Written()) EXPECT_EQ(written.rfind(AlbumRecordFile::kName, 0), 0u) << written;
}
#endif

// Stops the run at its count-th photo report, as a power loss or a kill would.
class StoppingProgress : public ProgressReporter {
public:
    explicit StoppingProgress(std::size_t stopAt) : stopAt_(stopAt) {}
    void ShowProgressDisplay() override {}
    void Report(const WalkProgress&) override
    {
        if (++reports_ == stopAt_) throw std::runtime_error("stopped");
    }
    void HideProgressDisplay() override {}

private:
    std::size_t stopAt_;
    std::size_t reports_ = 0;
};

class AlbumKilledRunTest : public AlbumRecreationTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(AlbumKilledRunTest, TheNextRunCompletesTheAlbumWithItsCaptions)
{
    CreateOk(SettingsFor(Photos()));
    SetCaptionAndTitle("Summer/3 Dunes.jpg");
    AddPhotos({"Summer/4 Rocks.jpg"});
    fs::remove(Photos() / "2 Pier.jpg");
    StoppingProgress stopping(GetParam());
    CreateAlbumCommand command(messages, stopping, CoreText(ProgramFolder()));
    ASSERT_EQ(command.Run(SettingsFor(Photos())).outcome, CreateAlbumResult::Outcome::Failed);

    CreateOk(SettingsFor(Photos()));
    EditRecord([](AlbumRecord& record) {
        for (auto& photo : record.photos) photo.caption = photo.title = std::nullopt;
    });
    const auto withCaption = ReadFile(InAlbum(Folder::kPages, "3 Dunes.htm"));
    CreateOk(SettingsFor(Photos()));
    CreateOk(SettingsFor(Photos(), "fresh"));

    EXPECT_NE(withCaption.find(kCaptionMarkup), std::string::npos);
    EXPECT_EQ(AlbumFiles(Album()), AlbumFiles(temp.Path() / "fresh"));
}

// Three photos, four walks: the first walk, which writes nothing, the second, and the last.
INSTANTIATE_TEST_SUITE_P(StoppedAtReport, AlbumKilledRunTest, testing::Values(1u, 2u, 5u, 11u, 12u));

// Raises the run's cancel flag at its count-th photo report, as Cancel or Ctrl+C does while
// that photo is at hand; counts the reports and hides.
class CancellingProgress : public ProgressReporter {
public:
    CancellingProgress(CancelFlag& cancel, std::size_t cancelAt) : cancel_(cancel), cancelAt_(cancelAt) {}
    void ShowProgressDisplay() override {}
    void Report(const WalkProgress&) override
    {
        if (++reports == cancelAt_) cancel_.Raise();
    }
    void HideProgressDisplay() override { ++hides; }

    std::size_t reports = 0;
    int hides = 0;

private:
    CancelFlag& cancel_;
    std::size_t cancelAt_;
};

struct CancelCase {
    const char* name;
    bool madeBefore;  // the album was made before, and its tree changed since
    bool thumbnails;
    std::size_t cancelAt;
    int copies;  // the photos copied into the album when it stopped; -1: not told, as the album had them before
};

class AlbumCancelledRunTest : public AlbumRecreationTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(AlbumCancelledRunTest, StopsAfterThePhotoAtHandAndTheNextRunCompletesTheAlbum)
{
    auto settings = SettingsFor(Photos());
    settings.Design.Thumbnails = GetParam().thumbnails;
    if (GetParam().madeBefore) {
        CreateOk(settings);
        SetCaptionAndTitle("Summer/3 Dunes.jpg");
        AddPhotos({"Summer/4 Rocks.jpg"});
        fs::remove(Photos() / "2 Pier.jpg");
    }
    const auto shownBefore = messages.shown.size();
    CancelFlag cancel;
    CancellingProgress cancelling(cancel, GetParam().cancelAt);
    CreateAlbumCommand command(messages, cancelling, CoreText(ProgramFolder()), cancel);

    const auto result = command.Run(settings);

    EXPECT_EQ(result.outcome, CreateAlbumResult::Outcome::Cancelled);
    EXPECT_EQ(cancelling.reports, GetParam().cancelAt);
    EXPECT_EQ(cancelling.hides, 1);
    EXPECT_EQ(messages.shown.size(), shownBefore);
    if (GetParam().copies >= 0) {
        // The photo at hand was finished, its copy with it; none after it was begun.
        EXPECT_EQ(TreeContents(Album() / Folder::kPhotos).size(), std::size_t(GetParam().copies));
    }

    CreateOk(settings);
    auto fresh = settings;
    fresh.SetAlbumPath(CoreText(temp.Path() / "fresh" / "album.htm"));
    CreateOk(fresh);
    if (GetParam().madeBefore) {
        EXPECT_NE(ReadFile(InAlbum(Folder::kPages, "3 Dunes.htm")).find(kCaptionMarkup), std::string::npos);
        EditRecord([](AlbumRecord& record) {
            for (auto& photo : record.photos) photo.caption = photo.title = std::nullopt;
        });
        CreateOk(settings);
    }
    EXPECT_EQ(AlbumFiles(Album()), AlbumFiles(temp.Path() / "fresh"));
}

// Three photos, four walks: reports 1 to 3 are the first walk's, 10 to 12 the last one's.
const CancelCase kCancelCases[] = {
    {"FirstRunInTheFirstWalk", false, false, 2, 0},      {"FirstRunAtTheEndOfTheFirstWalk", false, false, 3, 0},
    {"FirstRunInTheLastWalk", false, false, 11, 2},      {"FirstRunAtItsLastPhoto", false, false, 12, 3},
    {"AgainInTheSecondWalk", true, false, 5, -1},        {"AgainInTheLastWalk", true, false, 10, -1},
    {"WithThumbnailsInTheLastWalk", false, true, 11, 2}, {"AgainWithThumbnailsInTheLastWalk", true, true, 11, -1},
};

INSTANTIATE_TEST_SUITE_P(Cases, AlbumCancelledRunTest, testing::ValuesIn(kCancelCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pictavelo::test
