#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

// JPEG heads that carry the place a photo was taken, as cameras and photo programs write it:
// an EXIF block with a GPS directory and an XMP packet with GPS properties. Only the head is a
// JPEG's: the image data after it is a few bytes that no decoder would take.
namespace pictavelo::test {

using Bytes = std::vector<std::uint8_t>;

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
inline Bytes ExifWithLocation(bool bigEndian, std::uint32_t gpsOffset = kGpsDirectory)
{
    Writer tiff(bigEndian);
    tiff.Text(bigEndian ? "MM" : "II");
    tiff.Put16(42);
    tiff.Put32(kFirstDirectory);
    tiff.Put16(4);
    tiff.Entry(0x010F, 2, 6, kMake);                      // Make, ASCII, away from the entry
    tiff.Entry(0x0112, 3, 1, bigEndian ? 6u << 16 : 6u);  // Orientation 6, in the entry
    tiff.Entry(0x8825, 4, 1, gpsOffset);                  // the GPS directory
    tiff.Entry(0xC4A5, 7, 4, 0x61626364);                 // four bytes of print settings, in the entry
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

inline Bytes XmpBlock(std::string_view packet)
{
    constexpr std::string_view kHeader("http://ns.adobe.com/xap/1.0/\0", 29);
    Bytes block(kHeader.begin(), kHeader.end());
    block.insert(block.end(), packet.begin(), packet.end());
    return block;
}

inline void AddSegment(Bytes& jpeg, std::uint8_t marker, const Bytes& data)
{
    const auto length = data.size() + 2;
    jpeg.insert(jpeg.end(), {0xFF, marker, std::uint8_t(length >> 8), std::uint8_t(length & 0xFF)});
    jpeg.insert(jpeg.end(), data.begin(), data.end());
}

// A JPEG's head as far as its image data, with the given APP1 blocks, and a little of the data.
inline Bytes Jpeg(const std::vector<Bytes>& app1Blocks)
{
    Bytes jpeg = {0xFF, 0xD8};
    for (const auto& block : app1Blocks) AddSegment(jpeg, 0xE1, block);
    AddSegment(jpeg, 0xDB, Bytes(65, 1));         // a quantisation table
    AddSegment(jpeg, 0xDA, {1, 1, 0, 0, 63, 0});  // the scan's header
    jpeg.insert(jpeg.end(), {0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD9});
    return jpeg;
}

}  // namespace pictavelo::test
