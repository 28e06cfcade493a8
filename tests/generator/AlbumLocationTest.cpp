// The album's copies of the photos without the place they were taken, when the design says so.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "AlbumTestSupport.h"
#include "imaging/PhotoLocation.h"
#include "tests/LocatedPhoto.h"

namespace pictavelo::test {
namespace {

namespace Folder = PageVocabulary::Folder;

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

class AlbumLocationTest : public AlbumFixture {
protected:
    AlbumLocationTest()
    {
        WriteFile(Photos() / "Paris.jpg", located);
        WriteFile(Photos() / "Cover.jpg", located);
        WriteFile(Photos() / "Notes.jpg", "not a photo");
        // Made a while ago, so that a later run can trust the photos' stamps and keep their copies.
        for (const auto* photo : {"Paris.jpg", "Cover.jpg", "Notes.jpg"})
            fs::last_write_time(Photos() / photo, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
        settings.SetCoverPhoto(CoreText(Photos() / "Cover.jpg"));
        settings.Design.Thumbnails = false;
    }

    std::string Copy(const std::string& name) const { return ReadFile(temp.Path() / "album" / Folder::kPhotos / name); }

    const std::string located = Text(Jpeg({ExifWithLocation(true), XmpBlock(kXmpWithLocation)}));
    AlbumSettings settings = SettingsFor(Photos());
};

std::string WithoutLocation(const std::string& photo)
{
    Bytes bytes(photo.begin(), photo.end());
    EXPECT_EQ(PhotoLocation::Blank(bytes), PhotoLocation::Blanking::Blanked);
    return Text(bytes);
}

TEST_F(AlbumLocationTest, CopiesAreThePhotosWithoutTheirLocationAndThePhotosStayAsTheyWere)
{
    settings.Design.RemoveLocation = true;
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_EQ(Copy("Paris.jpg"), WithoutLocation(located));
    EXPECT_EQ(Copy("Cover.jpg"), WithoutLocation(located));
    EXPECT_EQ(ReadFile(Photos() / "Paris.jpg"), located);
    // A file that is no JPEG is copied as it is, and named.
    EXPECT_EQ(Copy("Notes.jpg"), "not a photo");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_NE(messages.shown[0].text.find("The location could not be removed"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find(CoreText(Photos() / "Notes.jpg")), std::string::npos);
}

// A copy that still holds the location is named by every run that keeps it, not only by the
// run that made it.
TEST_F(AlbumLocationTest, ARunThatKeepsACopyWithTheLocationNamesItAgain)
{
    settings.Design.RemoveLocation = true;
    const auto notes = CoreText(Photos() / "Notes.jpg");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        messages.shown.clear();
        ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_NE(messages.shown[0].text.find(notes), std::string::npos);
        EXPECT_EQ(messages.shown[0].text.find(CoreText(Photos() / "Paris.jpg")), std::string::npos);
    }

    settings.Design.RemoveLocation = false;
    messages.shown.clear();
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    for (const auto& message : messages.shown) EXPECT_EQ(message.text.find("location"), std::string::npos);
}

TEST_F(AlbumLocationTest, TurningTheSwitchCopiesThePhotosAgain)
{
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_EQ(Copy("Paris.jpg"), located);
    EXPECT_EQ(Copy("Cover.jpg"), located);

    settings.Design.RemoveLocation = true;
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_EQ(Copy("Paris.jpg"), WithoutLocation(located));
    EXPECT_EQ(Copy("Cover.jpg"), WithoutLocation(located));

    settings.Design.RemoveLocation = false;
    ASSERT_EQ(Create(settings).outcome, CreateAlbumResult::Outcome::Created);
    EXPECT_EQ(Copy("Paris.jpg"), located);
    EXPECT_EQ(Copy("Cover.jpg"), located);
}

}  // namespace
}  // namespace pictavelo::test
