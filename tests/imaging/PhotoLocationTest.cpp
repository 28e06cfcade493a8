#include "imaging/PhotoLocation.h"

#include <gtest/gtest.h>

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

// Offsets in the EXIF block's TIFF structure that PhotoWithLocation lays out.
constexpr std::size_t kFirstDirectory = 8;  // four entries: Make, Orientation, GPS, PrintIM
constexpr std::size_t kGpsDirectory = 62;   // two entries: latitude's hemisphere, latitude
constexpr std::size_t kMake = 92;           // "Canon"
constexpr std::size_t kLatitude = 98;       // three rationals
constexpr std::size_t kTiffEnd = 122;

class Writer {
public:
    explicit Writer(bool bigEndian) : bigEndian_(bigEndian) {}
    void Put16(std::uint32_t value) { Put(value, 2); }
    void Put32(std::uint32_t value) { Put(value, 4); }
    void Text(std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    void Entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value)
    {
        Put16(tag);
        Put16(type);
        Put32(count);
        Put32(value);
    }
    Bytes bytes;

private:
    void Put(std::uint32_t value, int length)
    {
        for (int index = 0; index < length; ++index) {
            const int shift = 8 * (bigEndian_ ? length - 1 - index : index);
            bytes.push_back(std::uint8_t(value >> shift));
        }
    }
    bool bigEndian_;
};

// A camera's EXIF block with a location; gpsOffset may point elsewhere to break it.
Bytes ExifWithLocation(bool bigEndian, std::uint32_t gpsOffset = kGpsDirectory)
{
    Writer tiff(bigEndian);
    tiff.Text(bigEndian ? "MM" : "II");
    tiff.Put16(42);
    tiff.Put32(kFirstDirectory);
    tiff.Put16(4);
    tiff.Entry(0x010F, 2, 6, kMake);       // Make, ASCII, away from the entry
    tiff.Entry(0x0112, 3, 1, bigEndian ? 6u << 16 : 6u);  // Orientation 6, in the entry
    tiff.Entry(0x8825, 4, 1, gpsOffset);   // the GPS directory
    tiff.Entry(0xC4A5, 7, 4, 0x61626364);  // four bytes of print settings, in the entry
    tiff.Put32(0);
    tiff.Put16(2);
    tiff.Entry(0x0001, 2, 2, bigEndian ? 'N' << 24 : 'N');  // GPSLatitudeRef "N", in the entry
    tiff.Entry(0x0002, 5, 3, kLatitude);                    // GPSLatitude, three rationals away
    tiff.Put32(0);
    tiff.Text(std::string_view("Canon\0", 6));
    for (const std::uint32_t part : {48u, 1u, 51u, 1u, 3045u, 100u}) tiff.Put32(part);
    EXPECT_EQ(tiff.bytes.size(), kTiffEnd);
    Bytes block = {'E', 'x', 'i', 'f', 0, 0};
    block.insert(block.end(), tiff.bytes.begin(), tiff.bytes.end());
    return block;
}

constexpr std::string_view kXmpWithLocation =
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
    R"(<rdf:Description rdf:about="" xmlns:exif="http://ns.adobe.com/exif/1.0/" xmlns:dc="http://purl.org/dc/elements/1.1/")"
    R"( exif:GPSLatitude="48,51.5N" exif:GPSLongitude='2,21.0E' exif:ExposureTime="1/60">)"
    R"(<exif:GPSAltitude>35/1</exif:GPSAltitude><exif:GPSVersionID><rdf:Seq><rdf:li>2</rdf:li></rdf:Seq>)"
    R"(</exif:GPSVersionID><exif:GPSMapDatum/><dc:title>Paris</dc:title></rdf:Description>)"
    R"(<rdf:Description rdf:about="" xmlns:e="http://ns.adobe.com/exif/1.0/" e:GPSSpeed="0/1"/>)"
    R"(</rdf:RDF></x:xmpmeta>)";

Bytes XmpBlock(std::string_view packet)
{
    constexpr std::string_view kHeader("http://ns.adobe.com/xap/1.0/\0", 29);
    Bytes block(kHeader.begin(), kHeader.end());
    block.insert(block.end(), packet.begin(), packet.end());
    return block;
}

void AddSegment(Bytes& jpeg, std::uint8_t marker, const Bytes& data)
{
    const auto length = data.size() + 2;
    jpeg.insert(jpeg.end(), {0xFF, marker, std::uint8_t(length >> 8), std::uint8_t(length & 0xFF)});
    jpeg.insert(jpeg.end(), data.begin(), data.end());
}

// A JPEG's head as far as its image data, with the given APP1 blocks, and a little of the data.
Bytes Jpeg(const std::vector<Bytes>& app1Blocks)
{
    Bytes jpeg = {0xFF, 0xD8};
    for (const auto& block : app1Blocks) AddSegment(jpeg, 0xE1, block);
    AddSegment(jpeg, 0xDB, Bytes(65, 1));      // a quantisation table
    AddSegment(jpeg, 0xDA, {1, 1, 0, 0, 63, 0});  // the scan's header
    jpeg.insert(jpeg.end(), {0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD9});
    return jpeg;
}

// Where a block starts in Jpeg's bytes: after the start marker and the earlier blocks' segments.
std::size_t TiffStart() { return 2 + 4 + 6; }

std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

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
    expected.Put16(3);
    const auto entry = [&](int index) {
        const auto at = before.begin() + std::ptrdiff_t(tiff + kFirstDirectory + 2 + 12 * index);
        expected.bytes.insert(expected.bytes.end(), at, at + 12);
    };
    entry(0);
    entry(1);
    entry(3);
    expected.Put32(0);
    expected.bytes.resize(expected.bytes.size() + 12);
    EXPECT_EQ(Bytes(after.begin() + std::ptrdiff_t(tiff + kFirstDirectory),
                    after.begin() + std::ptrdiff_t(tiff + kGpsDirectory)),
              expected.bytes);
    for (std::size_t at = tiff + kGpsDirectory; at < tiff + kMake; ++at) EXPECT_EQ(after[at], 0) << at;
    for (std::size_t at = tiff + kLatitude; at < tiff + kTiffEnd; ++at) EXPECT_EQ(after[at], 0) << at;
    // Everything else, the make's text and the image data among it, byte for byte.
    for (std::size_t at = 0; at < before.size(); ++at) {
        const bool inDirectories = at >= tiff + kFirstDirectory && at < tiff + kMake;
        const bool inLatitude = at >= tiff + kLatitude && at < tiff + kTiffEnd;
        if (!inDirectories && !inLatitude) {
            EXPECT_EQ(after[at], before[at]) << at;
        }
    }
}

TEST_P(PhotoLocationTest, AGpsDirectoryThatCannotBeFollowedTakesTheWholeExifBlockWithIt)
{
    auto jpeg = Jpeg({ExifWithLocation(GetParam(), 5000)});
    const auto before = jpeg;
    EXPECT_EQ(PhotoLocation::Blank(jpeg), Blanking::Blanked);
    ASSERT_EQ(jpeg.size(), before.size());
    const auto tiff = TiffStart();
    for (std::size_t at = tiff; at < tiff + kTiffEnd; ++at) EXPECT_EQ(jpeg[at], 0) << at;
    EXPECT_TRUE(std::equal(jpeg.begin() + std::ptrdiff_t(tiff + kTiffEnd), jpeg.end(),
                           before.begin() + std::ptrdiff_t(tiff + kTiffEnd)));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, PhotoLocationTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Motorola" : "Intel"; });

TEST(PhotoLocation, TheXmpPacketKeepsItsLengthAndEverythingButItsGpsProperties)
{
    const auto before = Jpeg({ExifWithLocation(true), XmpBlock(kXmpWithLocation)});
    auto after = before;
    EXPECT_EQ(PhotoLocation::Blank(after), Blanking::Blanked);
    ASSERT_EQ(after.size(), before.size());
    const auto packet = Text(after);
    EXPECT_EQ(packet.find("GPS"), std::string::npos) << packet;
    for (const std::string_view kept : {R"(exif:ExposureTime="1/60")", "<dc:title>Paris</dc:title>",
                                        R"(xmlns:e="http://ns.adobe.com/exif/1.0/")", "</rdf:Description>"})
        EXPECT_NE(packet.find(kept), std::string::npos) << kept;
}

struct UnchangedCase {
    const char* name;
    Bytes jpeg;
    Blanking blanking;
};

class PhotoLocationUnchangedTest : public testing::TestWithParam<UnchangedCase> {};

TEST_P(PhotoLocationUnchangedTest, LeavesEveryByte)
{
    auto jpeg = GetParam().jpeg;
    EXPECT_EQ(PhotoLocation::Blank(jpeg), GetParam().blanking);
    EXPECT_EQ(jpeg, GetParam().jpeg);
}

Bytes Cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Photos, PhotoLocationUnchangedTest,
    testing::Values(
        UnchangedCase{"NoMetadata", Jpeg({}), Blanking::NothingFound},
        UnchangedCase{"ExifWithoutLocation", Jpeg({Bytes(test::ExifBlock(6, test::ByteOrder::kIntel))}),
                      Blanking::NothingFound},
        UnchangedCase{"XmpWithoutLocation", Jpeg({XmpBlock(R"(<x:xmpmeta xmlns:exif="http://ns.adobe.com/exif/1.0/")"
                                                           R"( exif:ExposureTime="1/60"/>)")}),
                      Blanking::NothingFound},
        UnchangedCase{"NotAJpeg", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}, Blanking::NotUnderstood},
        UnchangedCase{"HeadEndingBeforeTheImageData", Cut(Jpeg({XmpBlock(kXmpWithLocation)}), 40),
                      Blanking::NotUnderstood}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pictavelo
