/*
 * Checks which caption and title are picked from the many fields that can hold them, and that a
 * photo which can't be read yields neither. Fields are written into a JPEG by a helper, the photo
 * is read back, and the two texts are compared. A second group builds XMP packets with long
 * padding by hand and compares the reading with that of the metadata library on the whole packet.
 * That comparison guards the shortcut of leaving padding out before parsing.
 */
#include "imaging/PhotoMetadata.h"

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "TestHelpers.h"
#include "tests/imaging/DescribedPhotos.h"

namespace pictavelo::test {
namespace {

using namespace std::string_literals;

struct MetadataCase {
    const char* name;
    // The same field may be listed more than once, as for a description in two languages.
    std::vector<Stored> fields;
    std::optional<std::string> caption;
    std::optional<std::string> title;
    // Matters for the texts whose bytes depend on the block's order; the other cases leave it at
    // little-endian.
    Exiv2::ByteOrder exifOrder = Exiv2::littleEndian;
};

class PhotoMetadataTest : public testing::TestWithParam<MetadataCase> {
protected:
    // A member of the fixture, so a case gets a folder of its own and one photo can't be mistaken
    // for another's.
    TemporaryFolder temp;
};

TEST_P(PhotoMetadataTest, GivesTheCaptionAndTitle)
{
    const auto photo = temp / "photo.jpg";
    WriteDescribedPhoto(photo, GetParam().fields, GetParam().exifOrder);
    const auto described = PhotoMetadata::Read(photo);
    EXPECT_EQ(described.caption, GetParam().caption);
    EXPECT_EQ(described.title, GetParam().title);
}

// Every kind on its own, then the order of trust: each field a photo holds along with those
// trusted less, the camera's own texts among them.
const MetadataCase kCases[] = {
    {"nothing", {}, std::nullopt, std::nullopt},
    {"xmp_description_and_title", {{Field::kXmpDescription, "Sea"}, {Field::kXmpTitle, "Pier"}}, "Sea", "Pier"},
    {"xmp_takes_x_default",
     {{Field::kXmpDescription, "lang=fr-FR La mer"}, {Field::kXmpDescription, "lang=x-default The sea"}},
     "The sea",
     std::nullopt},
    {"xmp_without_x_default_takes_a_language", {{Field::kXmpTitle, "lang=fr-FR La mer"}}, std::nullopt, "La mer"},
    {"iptc_utf8_marked",
     {{Field::kIptcCharacterSet, "\x1b%G"}, {Field::kIptcCaption, "Cr\xc3\xa8me"}},
     "Cr\xc3\xa8me",
     std::nullopt},
    {"iptc_unmarked_utf8", {{Field::kIptcObjectName, "Cr\xc3\xa8me"}}, std::nullopt, "Cr\xc3\xa8me"},
    {"iptc_unmarked_latin1",
     {{Field::kIptcCaption, "Cr\xe8me"}, {Field::kIptcObjectName, "Br\xfbl\xe9"}},
     "Cr\xc3\xa8me",
     "Br\xc3\xbbl\xc3\xa9"},
    {"exif_image_description", {{Field::kImageDescription, "Harbour"}}, "Harbour", std::nullopt},
    {"user_comment_unicode_big_endian_block",
     {{Field::kUserComment, "UNICODE\0\0H\0\xe9"s}},
     "H\xc3\xa9",
     std::nullopt,
     Exiv2::bigEndian},
    {"user_comment_unicode_little_endian_block",
     {{Field::kUserComment, "UNICODE\0H\0\xe9\0"s}},
     "H\xc3\xa9",
     std::nullopt},
    {"xp_comment_and_title_utf16",
     {{Field::kXpComment, "\x3d\xd8\x00\xde \0"s}, {Field::kXpTitle, "D\0u\0n\0e\0\0\0"s}},
     "\xf0\x9f\x98\x80",
     "Dune"},
    {"jpeg_comment", {{Field::kJpegComment, "Lighthouse"}}, "Lighthouse", std::nullopt},
    {"xmp_before_iptc",
     {{Field::kXmpDescription, "x"},
      {Field::kIptcCaption, "i"},
      {Field::kImageDescription, "e"},
      {Field::kXmpTitle, "X"},
      {Field::kIptcObjectName, "I"},
      {Field::kXpTitle, "W\0"s}},
     "x",
     "X"},
    {"iptc_before_exif",
     {{Field::kIptcCaption, "i"},
      {Field::kImageDescription, "e"},
      {Field::kIptcObjectName, "I"},
      {Field::kXpTitle, "W\0"s}},
     "i",
     "I"},
    {"image_description_before_user_comment",
     {{Field::kImageDescription, "e"}, {Field::kUserComment, "ASCII\0\0\0u"s}},
     "e",
     std::nullopt},
    {"user_comment_before_xp_comment",
     {{Field::kUserComment, "ASCII\0\0\0u"s}, {Field::kXpComment, "w\0"s}, {Field::kJpegComment, "c"}},
     "u",
     std::nullopt},
    {"xp_comment_before_jpeg_comment", {{Field::kXpComment, "w\0"s}, {Field::kJpegComment, "c"}}, "w", std::nullopt},
    {"camera_texts_left_out",
     {{Field::kImageDescription, "OLYMPUS DIGITAL CAMERA         "},
      {Field::kUserComment, "ASCII\0\0\0SONY DSC"s},
      {Field::kXmpDescription, "   "},
      {Field::kJpegComment, "Rocks at low tide"},
      {Field::kXmpTitle, "SONY DSC"}},
     "Rocks at low tide",
     std::nullopt},
    {"only_camera_texts",
     {{Field::kImageDescription, "SONY DSC"}, {Field::kJpegComment, "Created with GIMP"}},
     std::nullopt,
     std::nullopt},
};

// The cases fix this order for captions: XMP, IPTC, the EXIF image description, the user comment,
// the Windows comment, the JPEG comment. For titles it is XMP, IPTC, the Windows title. A camera's
// own text counts as absent at its place in the order: with such texts in the image description
// and user comment and blanks in XMP, the caption comes from the JPEG comment. A title that holds
// a camera's text and has no other field behind it leaves the title empty.
INSTANTIATE_TEST_SUITE_P(Fields, PhotoMetadataTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// XMP packets ending in the blanks that programs leave for later edits, and the description
// that the metadata library reads in the whole packet.
struct PaddedCase {
    const char* name;
    std::string packet;
    // What the library is expected to find as well as our own reader.
    std::optional<std::string> caption;
};

class PaddedXmpTest : public testing::TestWithParam<PaddedCase> {};

// Asks the library directly, without our own reader between, so that the two can be compared. A
// photo it can't parse and one without a description both give nothing.
std::optional<std::string> LibrarysDescription(const std::string& photo)
{
    try {
        const auto image = Exiv2::ImageFactory::open(photo);
        image->readMetadata();
        const auto found = image->xmpData().findKey(Exiv2::XmpKey("Xmp.dc.description"));
        if (found == image->xmpData().end()) return std::nullopt;
        // Throws when the value is of another type or has no x-default item; both end in the
        // handler below.
        return dynamic_cast<const Exiv2::LangAltValue&>(found->value()).value_.at("x-default");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

TEST_P(PaddedXmpTest, ReadsWhatTheLibraryReadsInTheWholePacket)
{
    TemporaryFolder temp;
    // The s suffix keeps the NUL that ends the XMP identifier. The 2,020 blanks before the trailer
    // are what a reader may leave out.
    const auto data = "http://ns.adobe.com/xap/1.0/\0"s + "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>" +
                      GetParam().packet + std::string(20, '\n') + std::string(2000, ' ') + "<?xpacket end='w'?>";
    const auto jpeg = MakeJpeg({.width = 16, .height = 16});
    const auto photo = temp / "photo.jpg";
    // The marker goes between the two bytes of the start marker and the rest of the photo. Its
    // length counts its own two bytes, high byte first.
    WriteFile(photo, jpeg.substr(0, 2) + "\xff\xe1"s + char((data.size() + 2) >> 8) + char((data.size() + 2) & 0xFF) +
                         data + jpeg.substr(2));

    // Checks the table itself: the expected caption has to be the library's before it is asked of
    // our reader.
    EXPECT_EQ(LibrarysDescription(photo), GetParam().caption);
    EXPECT_EQ(PhotoMetadata::Read(photo).caption, GetParam().caption);
    // The same again with the first bytes passed in, as by a caller that has read them already.
    // The result must not differ from reading the file alone.
    EXPECT_EQ(PhotoMetadata::Read(photo, ReadFile(photo).substr(0, PhotoMetadata::kStartWanted)).caption,
              GetParam().caption);
}

// Leaves x:xmpmeta open, so that a case can close it or not.
const std::string kDescribed =
    "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
    "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:description><rdf:Alt>"
    "<rdf:li xml:lang='x-default'>Sea</rdf:li></rdf:Alt></dc:description></rdf:Description></rdf:RDF>";

// In the packet that is never closed the description itself is complete. The library still finds
// nothing in it, so our reader must not give Sea either.
INSTANTIATE_TEST_SUITE_P(Packets, PaddedXmpTest,
                         testing::Values(PaddedCase{"whole", kDescribed + "</x:xmpmeta>", "Sea"},
                                         PaddedCase{"never_closed", kDescribed, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoMetadataReadTest, APhotoWhoseMetadataCantBeReadSaysNothing)
{
    TemporaryFolder temp;
    // The extension promises a JPEG but the content is plain text, so the failure comes from the
    // bytes. The second check below fails earlier, when the file is opened.
    WriteFile(temp.Path() / "not-a-photo.jpg", "JPEG in name only");
    EXPECT_EQ(PhotoMetadata::Read(temp / "not-a-photo.jpg"), PhotoDescription());
    EXPECT_EQ(PhotoMetadata::Read(temp / "missing.jpg"), PhotoDescription());
}

}  // namespace
}  // namespace pictavelo::test
