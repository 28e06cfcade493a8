/*
 * Walks a JPEG stream marker by marker up to the first scan and picks out the frame's size and the
 * EXIF block. Each segment is read whole by its own length, which leaves the stream where the next
 * marker is looked for. The sample count comes from the frame's sampling factors. A stream that
 * ends early throws, so a finished header has a width and a height above zero.
 */
#include "imaging/windows/JpegFrameHeader.h"

#include <algorithm>
#include <iterator>

#include "imaging/PhotoNotDecodable.h"

namespace pictavelo {

namespace {

constexpr int kMarkerStart = 0xFF;
constexpr int kStartOfImage = 0xD8;
constexpr int kEndOfImage = 0xD9;
constexpr int kStartOfScan = 0xDA;
constexpr int kApp1 = 0xE1;
constexpr std::uint8_t kExifStart[] = {'E', 'x', 'i', 'f', 0, 0};

// These markers (TEM and the restart markers) have no length field; reading one would swallow the
// bytes of the next marker.
bool StandsAlone(int marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// The start-of-frame markers: C0 to CF but for the Huffman tables (C4), the JPEG extensions
// (C8) and the arithmetic conditioning (CC).
bool StartsFrame(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// C2, C6, CA and CE.
bool IsProgressive(int marker) { return (marker & 0x03) == 0x02; }

PhotoNotDecodable NoImage() { return PhotoNotDecodable("JPEG datastream contains no image"); }

int ReadByte(std::FILE& photo)
{
    const int byte = std::fgetc(&photo);
    if (byte == EOF) throw NoImage();
    return byte;
}

int Read16(std::FILE& photo)
{
    const int high = ReadByte(photo);
    return high << 8 | ReadByte(photo);
}

// The frame's samples: each component is sampled at its factors' share of the largest ones.
// Its parameters follow the frame's size, three bytes each: identifier, factors, table.
std::size_t SamplesOf(const std::vector<std::uint8_t>& frame, int width, int height)
{
    constexpr std::size_t kFirst = 6, kBytesEach = 3;
    // Starting at 1 keeps the divisions below from dividing by zero when the factors are zero.
    int mostHorizontal = 1, mostVertical = 1;
    for (std::size_t at = kFirst; at + kBytesEach <= frame.size(); at += kBytesEach) {
        mostHorizontal = std::max(mostHorizontal, frame[at + 1] >> 4);
        mostVertical = std::max(mostVertical, frame[at + 1] & 0x0F);
    }
    std::size_t samples = 0;
    for (std::size_t at = kFirst; at + kBytesEach <= frame.size(); at += kBytesEach) {
        // Rounded up: at 101 by 75 with factors 2x2 for brightness and 1x1 for two colours, the
        // colours have 51 by 38 samples each, 11451 in all with the brightness's 7575.
        const auto columns =
            (std::size_t(width) * std::size_t(frame[at + 1] >> 4) + mostHorizontal - 1) / mostHorizontal;
        const auto rows = (std::size_t(height) * std::size_t(frame[at + 1] & 0x0F) + mostVertical - 1) / mostVertical;
        samples += columns * rows;
    }
    return samples;
}

}  // namespace

JpegFrameHeader::JpegFrameHeader(std::FILE& photo)
{
    const int first = std::fgetc(&photo);
    if (first == EOF) throw PhotoNotDecodable("Empty input file");
    if (first != kMarkerStart || std::fgetc(&photo) != kStartOfImage) throw PhotoNotDecodable("Not a JPEG file");
    for (;;) {
        // Stray bytes and fill bytes may stand before a marker.
        int marker = ReadByte(photo);
        while (marker != kMarkerStart) marker = ReadByte(photo);
        while (marker == kMarkerStart) marker = ReadByte(photo);
        if (marker == kStartOfScan || marker == kEndOfImage) break;
        if (StandsAlone(marker)) continue;
        const int length = Read16(photo);
        // The length counts its own two bytes; a smaller one would turn negative below and wrap to
        // a huge size.
        if (length < 2) throw NoImage();
        std::vector<std::uint8_t> data(std::size_t(length - 2));
        if (std::fread(data.data(), 1, data.size(), &photo) != data.size()) throw NoImage();
        // Height, width and component count end at the sixth byte, after the sample precision.
        // Once a frame has given a width, later frames are passed over.
        if (StartsFrame(marker) && width_ == 0 && data.size() >= 6) {
            height_ = data[1] << 8 | data[2];
            width_ = data[3] << 8 | data[4];
            components_ = data[5];
            progressive_ = IsProgressive(marker);
            samples_ = SamplesOf(data, width_, height_);
        } else if (marker == kApp1 && exif_.empty() && data.size() > std::size(kExifStart) &&
                   std::equal(std::begin(kExifStart), std::end(kExifStart), data.begin())) {
            exif_ = std::move(data);
        }
    }
    if (width_ == 0 && height_ == 0) throw NoImage();
    // A height of zero is how a JPEG defers it to a DNL marker after the first scan, which is not
    // read here.
    if (width_ == 0 || height_ == 0) throw PhotoNotDecodable("Empty JPEG image (DNL not supported)");
}

}  // namespace pictavelo
