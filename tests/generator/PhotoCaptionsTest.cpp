// Captions and titles that start as what the photos say of themselves.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "AlbumTestSupport.h"
#include "generator/AlbumRecord.h"
#include "tests/imaging/DescribedPhotos.h"

namespace pictavelo::test {
namespace {

using namespace std::chrono_literals;
namespace Folder = PageVocabulary::Folder;

// Markup, an ampersand, quotes and an emoji (U+1F600).
const std::string kDescription = "<b>\"Boats\" & 'nets'</b> \xf0\x9f\x98\x80";
// The apostrophes stay as they are, while the emoji becomes one decimal reference for its whole
// code point: hexadecimal 1F600 is 128512.
const std::string kDescriptionMarkup = "&lt;b&gt;&quot;Boats&quot; &amp; 'nets'&lt;/b&gt; &#128512;";

class PhotoCaptionsTest : public AlbumFixture {
protected:
    fs::path Album() const { return temp.Path() / "album"; }
    std::string Page(std::string_view folder, const std::string& name) const
    {
        return ReadFile(Album() / folder / name);
    }

    // A photo made a while ago, so that the record can trust its stamp.
    void MakeDescribedPhoto(const std::string& name, const std::vector<Stored>& fields)
    {
        fs::create_directories(Photos());
        WriteDescribedPhoto(CoreText(Photos() / name), fields);
        // The stamp is set after the photo is written, since writing sets it to the present. Each
        // call counts back from its own moment, so a photo made again under the same name normally
        // gets a later stamp than before.
        fs::last_write_time(Photos() / name, fs::file_time_type::clock::now() - 365 * 24h);
    }

    AlbumSettings Settings(bool photoCaptions)
    {
        auto settings = SettingsFor(Photos());
        settings.Design.PhotoCaptions = photoCaptions;
        return settings;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, and needs a function
    // returning void. The album's message is added to the failure.
    void CreateOk(const AlbumSettings& settings)
    {
        const auto result = Create(settings);
        ASSERT_EQ(result.outcome, CreateAlbumResult::Outcome::Created) << result.message;
    }

    // Applies the change to every photo of the record and writes it back, as an edit between two
    // runs. The pages stay as they were until the next Create, and an album must exist already for
    // there to be a record to read.
    void EditRecord(const std::function<void(RecordedPhoto&)>& change) const
    {
        auto record = AlbumRecordFile::Read(CoreText(Album()));
        ASSERT_TRUE(record);
        for (auto& photo : record->photos) change(photo);
        AlbumRecordFile::Write(CoreText(Album()), *record);
    }

    // The photo's pages show the caption and the title, and its section's pages the title.
    void ExpectShown(const std::string& page, const std::string& captionMarkup, const std::string& titleMarkup) const
    {
        // Cuts the four characters of ".htm" before adding the mark, so "Harbour.htm" gives
        // "Harbour$H.htm". The page name passed in must end in that extension.
        const auto twin = page.substr(0, page.size() - 4) + "$H.htm";
        for (const auto& shown : {page, twin}) {
            const auto text = Page(Folder::kPages, shown);
            // The span must be there even for an empty caption: the search is then for the opening
            // and closing tags side by side.
            EXPECT_NE(text.find("<span id=\"caption\">" + captionMarkup + "</span>"), std::string::npos) << text;
            EXPECT_NE(text.find(">" + titleMarkup + "</p>"), std::string::npos) << text;
        }
        // The section page is fixed, so this helper suits only photos whose section is "photos".
        EXPECT_NE(Page(Folder::kSections, "photos.htm").find(">" + titleMarkup + "<"), std::string::npos);
    }
};

struct ShownCase {
    const char* name;
    bool photoCaptions;
    bool editedInTheEditor;
    // The word "description" stands for kDescriptionMarkup, which the test puts in its place;
    // other values are looked for as written.
    const char* captionMarkup;
    const char* titleMarkup;
};

// The fixture is a test class already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base.
class PhotoCaptionsShownTest : public PhotoCaptionsTest, public testing::WithParamInterface<ShownCase> {};

TEST_P(PhotoCaptionsShownTest, OnThePhotosPagesAndItsSectionsPages)
{
    MakeDescribedPhoto("Harbour.jpg", {{Field::kXmpDescription, kDescription}, {Field::kIptcObjectName, "Evening"}});
    CreateOk(Settings(GetParam().photoCaptions));
    if (GetParam().editedInTheEditor) {
        EditRecord([](RecordedPhoto& photo) {
            photo.caption = "Mine";
            photo.title = "My title";
        });
        // The edit touches only the record, so another run is needed to bring it to the pages.
        // That run must also keep the edited texts rather than go back to those of the photo.
        CreateOk(Settings(GetParam().photoCaptions));
    }
    const std::string caption = GetParam().captionMarkup;
    ExpectShown("Harbour.htm", caption == "description" ? kDescriptionMarkup : caption, GetParam().titleMarkup);
}

// With the switch off, the caption is empty and the title falls back to the file name without its
// extension, "Harbour". Texts set in the editor are shown whichever way the switch stands.
INSTANTIATE_TEST_SUITE_P(Switch, PhotoCaptionsShownTest,
                         testing::Values(ShownCase{"from_the_photo", true, false, "description", "Evening"},
                                         ShownCase{"switched_off", false, false, "", "Harbour"},
                                         ShownCase{"the_editors_win", true, true, "Mine", "My title"},
                                         ShownCase{"the_editors_switched_off", false, true, "Mine", "My title"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhotoCaptionsTest, SwitchedOffTheAlbumIsThatOfPhotosSayingNothing)
{
    MakeDescribedPhoto("1 Harbour.jpg", {{Field::kXmpDescription, kDescription}, {Field::kXmpTitle, "Evening"}});
    MakeDescribedPhoto("2 Pier.jpg", {{Field::kJpegComment, "Gulls"}});
    CreateOk(Settings(false));
    // The whole album is kept in memory, because its folder is removed before the second one is
    // made in the same place.
    const auto describedAlbum = TreeContents(Album());

    // Without this the next run would find the first album's record and copies and would not start
    // from nothing.
    fs::remove_all(Album());
    // The same names without any fields, and now with the switch on: what differs between the two
    // albums can then come only from the texts the photos hold.
    MakeDescribedPhoto("1 Harbour.jpg", {});
    MakeDescribedPhoto("2 Pier.jpg", {});
    CreateOk(Settings(true));
    const auto plainAlbum = TreeContents(Album());

    // Equal sizes come first: the loop looks up only the plain album's paths, so an extra file in
    // the described album would go unnoticed without this check.
    ASSERT_EQ(describedAlbum.size(), plainAlbum.size());
    for (const auto& [path, content] : plainAlbum) {
        // The copies hold what the photos hold, and the record names its run's moment.
        if (path.starts_with(Folder::kPhotos) || path == AlbumRecordFile::kName) continue;
        EXPECT_EQ(describedAlbum.at(path), content) << path;
    }
}

TEST_F(PhotoCaptionsTest, AnUnchangedPhotoIsNotReadAgainAndAChangedOneIs)
{
    MakeDescribedPhoto("Harbour.jpg", {{Field::kImageDescription, "Boats"}});
    CreateOk(Settings(true));
    // Had the run read the photo again, it would show "Boats".
    EditRecord([](RecordedPhoto& photo) { photo.described->caption = "Kept in the record"; });
    CreateOk(Settings(true));
    ExpectShown("Harbour.htm", "Kept in the record", "Harbour");

    // The new text comes with a new stamp, so the run has to read the photo again and drop the
    // caption planted in the record.
    MakeDescribedPhoto("Harbour.jpg", {{Field::kImageDescription, "Nets"}});
    CreateOk(Settings(true));
    ExpectShown("Harbour.htm", "Nets", "Harbour");
}

TEST_F(PhotoCaptionsTest, SwitchedOnLaterTheUnchangedPhotosAreReadOnceAndNotCopiedAgain)
{
    MakeDescribedPhoto("Harbour.jpg", {{Field::kImageDescription, "Boats"}});
    MakeDescribedPhoto("Pier.jpg", {});
    CreateOk(Settings(false));
    // The copy's time is the evidence here: it is read before the second run and must be the same
    // after it, although that run had to open the photo for its description.
    const auto copied = fs::last_write_time(Album() / Folder::kPhotos / "Harbour.jpg");
    CreateOk(Settings(true));
    ExpectShown("Harbour.htm", "Boats", "Harbour");
    EXPECT_EQ(fs::last_write_time(Album() / Folder::kPhotos / "Harbour.jpg"), copied);
    // Also that a photo says nothing, which leaves its pages as they were.
    const auto record = AlbumRecordFile::Read(CoreText(Album()));
    ASSERT_TRUE(record);
    // This tests that described is set, not that it holds any text. Pier.jpg says nothing and must
    // still be marked as read, which tells it from a photo that was never looked at.
    for (const auto& photo : record->photos) EXPECT_TRUE(photo.described) << photo.source;
}

TEST_F(PhotoCaptionsTest, WithCopiesForTheWebThePhotosThemselvesAreRead)
{
    MakeDescribedPhoto("Harbour.jpg", {{Field::kXmpDescription, kDescription}, {Field::kXmpTitle, "Evening"}});
    auto settings = Settings(true);
    settings.Design.WebCopies = true;
    CreateOk(settings);
    // The texts must have come from the original photo, since the check below finds that the copy
    // no longer has the title.
    ExpectShown("Harbour.htm", kDescriptionMarkup, "Evening");
    // XMP is stored as readable text inside the JPEG, so a plain search of the copy's bytes would
    // find the title if it were still there.
    EXPECT_EQ(ReadFile(Album() / Folder::kPhotos / "Harbour.jpg").find("Evening"), std::string::npos)
        << "the copy says nothing";
}

}  // namespace
}  // namespace pictavelo::test
