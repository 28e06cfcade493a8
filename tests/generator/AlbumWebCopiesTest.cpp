// The album's copies of the photos made for the web.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "AlbumTestSupport.h"
#include "generator/AlbumRecord.h"
#include "tests/imaging/TestJpegs.h"

namespace pictavelo::test {
namespace {

using namespace std::chrono_literals;
namespace Folder = PageVocabulary::Folder;

constexpr int kSize = kSmallestWebSize;

// A tree of a photo larger than the copies, stored turned (EXIF orientation 6), one smaller, and
// a file that only has a photo's name; and a cover photo from elsewhere, as large as the first.
class AlbumWebCopiesTest : public AlbumFixture {
protected:
    // The number in front of each name fixes the walk order, so the photos have the indexes 0, 1
    // and 2 in the album's record.
    AlbumWebCopiesTest()
    {
        const auto large = MakeJpeg({.width = 800, .height = 600, .exifOrientation = 6});
        WriteFile(Photos() / "1 Beach.jpg", large);
        WriteFile(Photos() / "2 Pier.jpg", MakeJpeg({.width = 320, .height = 240}));
        MakePhotos(Photos(), {"3 Notes.jpg"});
        // The files are all written before the loop below dates them back, since writing a file
        // gives it a new time.
        WriteFile(Cover(), large);
        // Made a while ago, so that the record can trust their stamps.
        for (const auto& photo : {Photos() / "1 Beach.jpg", Photos() / "2 Pier.jpg", Photos() / "3 Notes.jpg", Cover()})
            fs::last_write_time(photo, fs::file_time_type::clock::now() - 365 * 24h);
        settings = SettingsFor(Photos());
        // The cover lies beside the photo tree, so the walk does not meet it, yet its copy goes
        // into the same album folder as theirs and CopyOf finds both kinds.
        settings.SetCoverPhoto(CoreText(Cover()));
        settings.Design.WebCopies = true;
        settings.Design.WebSize = kSize;
    }

    fs::path Cover() const { return temp.Path() / "Cover.jpg"; }

    fs::path CopyOf(const std::string& photo) const { return temp.Path() / "album" / Folder::kPhotos / photo; }
    DecodedJpeg DecodedCopyOf(const std::string& photo) const { return DecodeJpeg(ReadFile(CopyOf(photo))); }

    // Returns void because ASSERT_EQ needs that. A failure here leaves this helper, not the test
    // that called it, which goes on with its next line.
    void CreateOk(const AlbumSettings& with)
    {
        const auto result = Create(with);
        ASSERT_EQ(result.outcome, CreateAlbumResult::Outcome::Created) << result.message;
    }

    // Takes the photo's index in walk order and gives the size its copy was made for, or nullopt
    // when the copy is the photo as it is. The album must have been created first, as the record
    // and the photo's copy entry are taken to be there.
    std::optional<int> RecordedWebSize(std::size_t photo) const
    {
        const auto record = AlbumRecordFile::Read(CoreText(temp.Path() / "album"));
        return record->photos[photo].files.copy->webSize;
    }

    AlbumSettings settings;
};

TEST_F(AlbumWebCopiesTest, CopiesAreUprightAndSmallAndAPhotoThatIsNoJpegIsCopiedAsItIsAndNamed)
{
    const auto tree = TreeContents(Photos());
    CreateOk(settings);

    for (const auto* copy : {"1 Beach.jpg", "Cover.jpg"}) {
        const auto decoded = DecodedCopyOf(copy);
        // Stored as 800x600 and turned by its orientation, the photo is 600x800 upright. Shrinking
        // the longer side to 640 scales both by 0.8, which gives 480x640; a copy left unturned
        // would be wider than high.
        EXPECT_EQ(decoded.width, 480) << copy;
        EXPECT_EQ(decoded.height, kSize) << copy;
        // EXIF data is held in APP1. If the orientation stayed in a copy already turned upright, a
        // viewer would turn it once more.
        EXPECT_FALSE(decoded.hasApp1) << copy;
    }
    // Never enlarged.
    EXPECT_EQ(DecodedCopyOf("2 Pier.jpg").width, 320);
    EXPECT_EQ(ReadFile(CopyOf("3 Notes.jpg")), ReadFile(Photos() / "3 Notes.jpg"));
    EXPECT_EQ(TreeContents(Photos()), tree);
    const auto page = ReadFile(temp.Path() / "album" / Folder::kPages / "1 Beach.htm");
    EXPECT_NE(page.find(R"(src="..\Photos\1 Beach.jpg")"), std::string::npos) << page;

    // Both complaints about the same photo share one warning, parted by a blank line; the second
    // message tells that the album was created.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages.shown[0].text,
              "No copy for the web could be made of the photos below; the album holds them as they are, their "
              "location left out:\r\n\"" +
                  CoreText(Photos() / "3 Notes.jpg") + "\": Not a JPEG file\r\n\r\n" +
                  "The location could not be removed from the photos below, which are not JPEG files Pictavelo "
                  "can follow; their copies are the photos as they are:\r\n\"" +
                  CoreText(Photos() / "3 Notes.jpg") + "\"");
    EXPECT_EQ(RecordedWebSize(0), kSize);
    EXPECT_EQ(RecordedWebSize(2), std::nullopt) << "a copy of the photo as it is";
}

TEST_F(AlbumWebCopiesTest, ACoverPhotoThatIsNoJpegIsCopiedAsItIsAndNamedFirst)
{
    WriteFile(Cover(), "no photo");
    CreateOk(settings);

    EXPECT_EQ(ReadFile(CopyOf("Cover.jpg")), "no photo");
    ASSERT_FALSE(messages.shown.empty());
    const auto& warning = messages.shown[0].text;
    // The first line break ends the introduction, so the position two characters after it is where
    // the list starts. The cover must stand exactly there, with the walked photo on the next line.
    EXPECT_EQ(warning.find("\"" + CoreText(Cover()) + "\": Not a JPEG file\r\n\"" + CoreText(Photos() / "3 Notes.jpg")),
              warning.find("\r\n") + 2)
        << warning;
}

TEST_F(AlbumWebCopiesTest, TwoRunsMakeTheSameBytes)
{
    CreateOk(settings);
    const auto first = ReadFile(CopyOf("1 Beach.jpg"));
    // A second run into the same folder would keep the unchanged copy and prove nothing; another
    // folder forces the copy to be made anew.
    settings.SetAlbumPath(CoreText(temp.Path() / "again" / "album.htm"));
    CreateOk(settings);
    EXPECT_EQ(ReadFile(temp.Path() / "again" / Folder::kPhotos / "1 Beach.jpg"), first);
}

// The settings of two runs into one album folder, and whether the copies of the first run should
// outlast the second.
struct RecreationCase {
    const char* name;
    bool webCopiesBefore;
    bool webCopies;
    int size;
    bool kept;
};

class AlbumWebCopiesRecreationTest : public AlbumWebCopiesTest, public testing::WithParamInterface<RecreationCase> {};

TEST_P(AlbumWebCopiesRecreationTest, AnUnchangedPhotoKeepsItsCopyUnlessItsKindChanged)
{
    settings.Design.WebCopies = GetParam().webCopiesBefore;
    CreateOk(settings);
    // The file time shows whether a copy was written again: a kept one has the same time after the
    // second run.
    const auto before = fs::last_write_time(CopyOf("1 Beach.jpg"));
    const auto coverBefore = fs::last_write_time(CopyOf("Cover.jpg"));

    settings.Design.WebCopies = GetParam().webCopies;
    settings.Design.WebSize = GetParam().size;
    CreateOk(settings);

    EXPECT_EQ(fs::last_write_time(CopyOf("1 Beach.jpg")) == before, GetParam().kept);
    EXPECT_EQ(fs::last_write_time(CopyOf("Cover.jpg")) == coverBefore, GetParam().kept);
    if (GetParam().webCopies) {
        EXPECT_EQ(DecodedCopyOf("1 Beach.jpg").height, GetParam().size);
        EXPECT_EQ(DecodedCopyOf("Cover.jpg").height, GetParam().size);
        EXPECT_EQ(RecordedWebSize(0), GetParam().size);
    } else {
        EXPECT_EQ(ReadFile(CopyOf("1 Beach.jpg")), ReadFile(Photos() / "1 Beach.jpg"));
        EXPECT_EQ(ReadFile(CopyOf("Cover.jpg")), ReadFile(Cover()));
        EXPECT_EQ(RecordedWebSize(0), std::nullopt);
    }
}

// The changed size of 700 is still below the upright photo's height of 800. Above 800 the height
// check would fail, because copies are never enlarged.
INSTANTIATE_TEST_SUITE_P(Runs, AlbumWebCopiesRecreationTest,
                         testing::Values(RecreationCase{"unchanged", true, true, kSize, true},
                                         RecreationCase{"size_changed", true, true, 700, false},
                                         RecreationCase{"switched_off", true, false, kSize, false},
                                         RecreationCase{"switched_on", false, true, kSize, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pictavelo::test
