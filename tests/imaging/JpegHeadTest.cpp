/*
 * Checks which parts of a JPEG's start are handed on as metadata: the APP1, APP13 and COM markers
 * in their order, closed by a bare scan marker, or nothing at all. Short strings stand for single
 * markers and are joined into files; the same pieces joined without the dropped ones form the
 * expected result. The parameterised test writes its file to a temporary folder and asks for the
 * markers with differing amounts of the start already in hand, and the answer must not depend on
 * that amount.
 */
#include "imaging/JpegHead.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestHelpers.h"

namespace pictavelo::test {
namespace {

using namespace std::string_literals;

struct HeadCase {
    const char* name;
    std::string file;
    // Nothing here stands both for a file that can't be followed and for a sound one without a
    // marker to keep.
    std::optional<std::string> markers;
};

class JpegHeadTest : public testing::TestWithParam<HeadCase> {};

// Markers: APP0 (JFIF) and DQT are skipped, APP1, APP13 and COM kept.
const std::string kApp0 = "\xff\xe0\x00\x04JF"s;
const std::string kQuantisation = "\xff\xdb\x00\x03q"s;
// The length 6 counts its own two bytes and the four of the text. The literal is split because a
// hex escape takes in as many hex digits as follow it, and the E of Exif is one.
const std::string kApp1 =
    "\xff\xe1\x00\x06"
    "Exif"s;
const std::string kIptc = "\xff\xed\x00\x04PS"s;
const std::string kComment = "\xff\xfe\x00\x05hi!"s;
const std::string kScan = "\xff\xda\x00\x02<image data>\xff\xd9"s;
const std::string kStart = "\xff\xd8"s;
// What is kept ends in this marker without its length or the image data, so kScan goes in and
// kScanMarker is expected out.
const std::string kScanMarker = "\xff\xda"s;

// An APP1 marker holding an XMP packet.
std::string Xmp(const std::string& packet)
{
    const auto data = "http://ns.adobe.com/xap/1.0/\0"s + packet;
    // The length is stored high byte first and counts its own two bytes. The padded packets are
    // over 2,000 bytes, so here the high byte matters too.
    return "\xff\xe1"s + char((data.size() + 2) >> 8) + char((data.size() + 2) & 0xFF) + data;
}
const std::string kPacket = "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'/>";
const std::string kPadding = std::string(2000, ' ') + "\n  \t\r\n";
const std::string kTrailer = "<?xpacket end=\"w\"?>";
// Blanks before a trailer, but in a marker that is not XMP, so they must stay. The length 0x1b is
// 27: 2 for itself, 6 for the start of the text and 19 for the trailer.
const std::string kExifEndingInATrailer =
    "\xff\xe1\x00\x1b"
    "Exif  "s +
    kTrailer;

// Whatever part of the photo's start the caller has: none, a few bytes, some markers, all of it.
TEST_P(JpegHeadTest, KeepsTheMetadataMarkersOnly)
{
    TemporaryFolder temp;
    const auto& file = GetParam().file;
    WriteFile(temp.Path() / "photo.jpg", file);
    // In the first case 13 bytes end inside the APP1 marker: 2 for the start, 6 for APP0 and 5 of
    // APP1's 10. A file shorter than 13 bytes is passed whole, as substr stops at its end.
    for (const std::size_t had : {std::size_t(0), std::size_t(3), std::size_t(13), file.size()})
        EXPECT_EQ(JpegHead::MetadataMarkers(temp / "photo.jpg", std::string_view(file).substr(0, had)),
                  GetParam().markers)
            << "with the first " << had << " bytes";
}

// The path names no file, so the markers can come from the given bytes alone.
TEST(JpegHeadStartTest, AStartHoldingAllTheMarkersNeedsNoFile)
{
    const auto file = kStart + kComment + kScan;
    EXPECT_EQ(JpegHead::MetadataMarkers("no such photo.jpg", file), kStart + kComment + kScanMarker);
}

// The broken files each fail at one point. The marker cut short promises four bytes of data and
// has two, and a length of 1 is less than the two bytes that the length itself takes up. The
// restart marker has no length, so what follows it must be read as the next marker.
INSTANTIATE_TEST_SUITE_P(
    Files, JpegHeadTest,
    testing::Values(HeadCase{"kept_in_order", kStart + kApp0 + kApp1 + kQuantisation + kIptc + kComment + kScan,
                             kStart + kApp1 + kIptc + kComment + kScanMarker},
                    HeadCase{"fill_bytes_and_a_restart_marker", kStart + "\xff\xff"s + kComment + "\xff\xd0"s + kScan,
                             kStart + kComment + kScanMarker},
                    HeadCase{"none_of_them", kStart + kApp0 + kQuantisation + kScan, std::nullopt},
                    HeadCase{"no_jpeg", "GIF89a" + kApp1, std::nullopt},
                    HeadCase{"cut_short_in_a_marker", kStart + kApp1.substr(0, 6), std::nullopt},
                    HeadCase{"no_marker_where_one_should_be", kStart + kApp1 + "junk" + kScan, std::nullopt},
                    HeadCase{"a_length_below_its_own", kStart + "\xff\xe1\x00\x01"s + kScan, std::nullopt},
                    HeadCase{"xmp_padding_left_out",
                             kStart + Xmp(kPacket + kPadding + kTrailer + "\n") + kComment + kScan,
                             kStart + Xmp(kPacket + kTrailer + "\n") + kComment + kScanMarker},
                    HeadCase{"xmp_padding_before_a_read_only_trailer_left_out",
                             kStart + Xmp(kPacket + kPadding + "<?xpacket end='r'?>") + kScan,
                             kStart + Xmp(kPacket + "<?xpacket end='r'?>") + kScanMarker},
                    // Blanks that something other than the trailer follows may mean something.
                    HeadCase{"xmp_blanks_followed_by_more_kept",
                             kStart + Xmp(kPacket + kPadding + kTrailer + "<x/>") + kScan,
                             kStart + Xmp(kPacket + kPadding + kTrailer + "<x/>") + kScanMarker},
                    HeadCase{"xmp_blanks_without_a_trailer_kept", kStart + Xmp(kPacket + kPadding) + kScan,
                             kStart + Xmp(kPacket + kPadding) + kScanMarker},
                    HeadCase{"blanks_in_exif_kept", kStart + kExifEndingInATrailer + kScan,
                             kStart + kExifEndingInATrailer + kScanMarker}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pictavelo::test
