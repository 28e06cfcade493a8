/*
 * Checks that a photo's location is wiped in place: the bytes that hold it change, while the
 * file's length and its other contents stay. Test photos are built in memory with an EXIF block,
 * an XMP packet or both, and a copy from before the call is compared with the result byte by byte.
 * The returned value tells apart a photo that was changed, one without a location and one that
 * could not be followed. In the last two cases the bytes must be left as they were.
 */
#include "imaging/PhotoLocation.h"

#include <gtest/gtest.h>

#include "tests/LocatedPhoto.h"
#include "tests/imaging/TestJpegs.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pictavelo {
namespace {

using Bytes = std::vector<std::uint8_t>;
using PhotoLocation::Blanking;
using namespace test;

// Where a block starts in Jpeg's bytes: after the start marker and the earlier blocks' segments.
std::size_t TiffStart() { return 2 + 4 + 6; }

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The parameter says whether the EXIF block is big-endian.
class PhotoLocationTest : public testing::TestWithParam<bool> {};

TEST_P(PhotoLocationTest, TheGpsDirectoryLeavesTheExifBlockAndNoOtherByteChanges)
{
    const bool bigEndian = GetParam();
    const auto before = Jpeg({ExifWithLocation(bigEndian)});
    auto after = before;
    EXPECT_EQ(PhotoLocation::Blank(after), Blanking::Blanked);
    ASSERT_EQ(after.size(), before.size());

    const auto tiff = TiffStart();
    // The first directory: the GPS entry gone, the one after it moved up, the rest as it was.
    Writer expected(bigEndian);
    // Four entries less the GPS one.
    expected.Put16(3);
    const auto entry = [&](std::size_t index) {
        // A directory starts with a count of 2 bytes, followed by entries of 12 bytes. Entry 3
        // thus starts 2 + 36 = 38 bytes into it.
        const auto at = before.begin() + std::ptrdiff_t(tiff + kFirstDirectory + 2 + 12 * index);
        expected.bytes.insert(expected.bytes.end(), at, at + 12);
    };
    entry(0);
    entry(1);
    // Entry 2 is the GPS pointer; this one takes its place.
    entry(3);
    // The offset of the next directory follows the last entry directly, so it moves up along with
    // it.
    expected.Put32(0);
    // The 12 bytes set free at the end must be zero. The directory now has 2 + 36 + 4 = 42 bytes,
    // and with these 12 it fills the 54 that four entries took, so later offsets stay valid.
    expected.bytes.resize(expected.bytes.size() + 12);
    EXPECT_EQ(Bytes(after.begin() + std::ptrdiff_t(tiff + kFirstDirectory),
                    after.begin() + std::ptrdiff_t(tiff + kGpsDirectory)),
              expected.bytes);
    for (std::size_t at = tiff + kGpsDirectory; at < tiff + kMake; ++at) EXPECT_EQ(after[at], 0) << at;
    // The coordinates lie outside their directory, so wiping the directory alone would leave them
    // in the file.
    for (std::size_t at = tiff + kLatitude; at < tiff + kTiffEnd; ++at) EXPECT_EQ(after[at], 0) << at;
    // Everything else, the make's text and the image data among it, byte for byte.
    for (std::size_t at = 0; at < before.size(); ++at) {
        // These two ranges were checked above; the make's text between them must be untouched.
        const bool inDirectories = at >= tiff + kFirstDirectory && at < tiff + kMake;
        const bool inLatitude = at >= tiff + kLatitude && at < tiff + kTiffEnd;
        if (!inDirectories && !inLatitude) {
            EXPECT_EQ(after[at], before[at]) << at;
        }
    }
}

// When the directory's place isn't known, neither is that of the coordinates. The whole block is
// then zeroed, so that none can be left in it, at the price of its other fields.
TEST_P(PhotoLocationTest, AGpsDirectoryThatCannotBeFollowedTakesTheWholeExifBlockWithIt)
{
    auto jpeg = Jpeg({ExifWithLocation(GetParam(), 5000)});
    const auto before = jpeg;
    EXPECT_EQ(PhotoLocation::Blank(jpeg), Blanking::Blanked);
    ASSERT_EQ(jpeg.size(), before.size());
    const auto tiff = TiffStart();
    for (std::size_t at = tiff; at < tiff + kTiffEnd; ++at) EXPECT_EQ(jpeg[at], 0) << at;
    // The zeros must stop at the block's end, or they would run into the segments and image data
    // after it.
    EXPECT_TRUE(std::equal(jpeg.begin() + std::ptrdiff_t(tiff + kTiffEnd), jpeg.end(),
                           before.begin() + std::ptrdiff_t(tiff + kTiffEnd)));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, PhotoLocationTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Motorola" : "Intel"; });

TEST(PhotoLocation, TheXmpPacketKeepsItsLengthAndEverythingButItsGpsProperties)
{
    // Both kinds of block hold the location here, so wiping the EXIF block must not end the search
    // before the XMP packet.
    const auto before = Jpeg({ExifWithLocation(true), XmpBlock(kXmpWithLocation)});
    auto after = before;
    EXPECT_EQ(PhotoLocation::Blank(after), Blanking::Blanked);
    ASSERT_EQ(after.size(), before.size());
    const auto packet = Text(after);
    EXPECT_EQ(packet.find("GPS"), std::string::npos) << packet;
    // These stand among the GPS properties in the same packet: an attribute, an element, a
    // namespace declaration and an end tag, without which the XML would no longer parse.
    for (const std::string_view kept : {R"(exif:ExposureTime="1/60")", "<dc:title>Paris</dc:title>",
                                        R"(xmlns:e="http://ns.adobe.com/exif/1.0/")", "</rdf:Description>"})
        EXPECT_NE(packet.find(kept), std::string::npos) << kept;
}

struct UnchangedCase {
    const char* name;
    Bytes jpeg;
    // The bytes stay the same in these cases, so this value alone tells a photo without a location
    // from one that couldn't be read.
    Blanking blanking;
};

class PhotoLocationUnchangedTest : public testing::TestWithParam<UnchangedCase> {};

TEST_P(PhotoLocationUnchangedTest, LeavesEveryByte)
{
    // Blank edits the bytes it is given, so it gets a copy and the parameter stays as the
    // reference.
    auto jpeg = GetParam().jpeg;
    EXPECT_EQ(PhotoLocation::Blank(jpeg), GetParam().blanking);
    EXPECT_EQ(jpeg, GetParam().jpeg);
}

Bytes Cut(Bytes bytes, std::size_t length)
{
    // Cuts the end off as long as length is below the size; a greater length would add zeros
    // instead.
    bytes.resize(length);
    return bytes;
}

// The head cut to 40 bytes comes from a photo with a location. It must be reported as not
// understood, since a caller told that nothing was found would take the photo to be without one.
INSTANTIATE_TEST_SUITE_P(
    Photos, PhotoLocationUnchangedTest,
    testing::Values(UnchangedCase{"NoMetadata", Jpeg({}), Blanking::NothingFound},
                    UnchangedCase{"ExifWithoutLocation", Jpeg({Bytes(test::ExifBlock(6, test::ByteOrder::kIntel))}),
                                  Blanking::NothingFound},
                    UnchangedCase{"XmpWithoutLocation",
                                  Jpeg({XmpBlock(R"(<x:xmpmeta xmlns:exif="http://ns.adobe.com/exif/1.0/")"
                                                 R"( exif:ExposureTime="1/60"/>)")}),
                                  Blanking::NothingFound},
                    UnchangedCase{"NotAJpeg", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}, Blanking::NotUnderstood},
                    UnchangedCase{"HeadEndingBeforeTheImageData", Cut(Jpeg({XmpBlock(kXmpWithLocation)}), 40),
                                  Blanking::NotUnderstood}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pictavelo
