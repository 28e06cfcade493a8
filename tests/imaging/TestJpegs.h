#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <stdio.h>  // jpeglib.h needs FILE and size_t declared before it

#include <jpeglib.h>

// Small JPEG photos made and read back with libjpeg. The library's own error handler ends the
// test run with its message: a test photo that can't be made, or a thumbnail that can't be
// read, is a fault of the test or of the thumbnail.
namespace pictavelo::test {

using Colour = std::array<int, 3>;

// Photos are four quadrants of one colour each, so a turned or mirrored thumbnail shows.
struct Quadrants {
    Colour topLeft, topRight, bottomLeft, bottomRight;
};

inline const Colour kRed = {200, 30, 30};
inline const Colour kGreen = {30, 190, 40};
inline const Colour kBlue = {40, 40, 200};
inline const Colour kWhite = {210, 210, 210};
inline const Quadrants kUpright = {kRed, kGreen, kBlue, kWhite};

enum class ColourModel { kRgb, kGray, kAdobeCmyk, kPlainCmyk };

enum class ByteOrder { kMotorola, kIntel };

struct TestPhoto {
    int width = 400;
    int height = 300;
    Quadrants quadrants = kUpright;
    int exifOrientation = 0;  // 0: no EXIF block
    ByteOrder exifByteOrder = ByteOrder::kMotorola;
    int xmpMarkersBefore = 0;  // APP1 markers of XMP written before the EXIF block
    bool progressive = false;
    ColourModel model = ColourModel::kRgb;
    bool fullColour = false;  // colour sampled as finely as brightness (4:4:4)
};

inline int Gray(const Colour& colour) { return (colour[0] + colour[1] + colour[2]) / 3; }

// An EXIF block of one tag, Orientation, as a camera writes it into APP1.
inline std::vector<JOCTET> ExifBlock(int orientation, ByteOrder order)
{
    const bool intel = order == ByteOrder::kIntel;
    std::vector<JOCTET> block = {'E', 'x', 'i', 'f', 0, 0};
    const auto put16 = [&](int value) {
        const auto high = JOCTET(value >> 8), low = JOCTET(value & 0xff);
        block.insert(block.end(), {intel ? low : high, intel ? high : low});
    };
    const auto put32 = [&](int value) {
        put16(intel ? value & 0xffff : value >> 16);
        put16(intel ? value >> 16 : value & 0xffff);
    };
    block.insert(block.end(), {JOCTET(intel ? 'I' : 'M'), JOCTET(intel ? 'I' : 'M')});
    put16(42);
    put32(8);       // IFD 0 follows the header
    put16(1);       // one entry
    put16(0x0112);  // Orientation
    put16(3);       // SHORT
    put32(1);
    put16(orientation);
    put16(0);  // the value field's unused half
    put32(0);  // no IFD 1
    return block;
}

// Row y of the photo's samples, in the model's own components.
inline std::vector<JSAMPLE> RowSamples(const TestPhoto& photo, int y, int components)
{
    std::vector<JSAMPLE> samples;
    samples.reserve(std::size_t(photo.width) * std::size_t(components));
    for (int x = 0; x < photo.width; ++x) {
        const bool left = x < photo.width / 2, top = y < photo.height / 2;
        const auto& q = photo.quadrants;
        const Colour& colour = top ? (left ? q.topLeft : q.topRight) : (left ? q.bottomLeft : q.bottomRight);
        switch (photo.model) {
        case ColourModel::kRgb:
            for (const int value : colour) samples.push_back(JSAMPLE(value));
            break;
        case ColourModel::kGray: samples.push_back(JSAMPLE(Gray(colour))); break;
        case ColourModel::kAdobeCmyk:
        case ColourModel::kPlainCmyk: {
            // Some black ink and the rest from the colour inks; Adobe stores each inverted.
            constexpr int kInvertedBlack = 220;
            const bool inverted = photo.model == ColourModel::kAdobeCmyk;
            for (const int value : colour) {
                const int light = (value * 255 + kInvertedBlack / 2) / kInvertedBlack;
                samples.push_back(JSAMPLE(inverted ? light : 255 - light));
            }
            samples.push_back(JSAMPLE(inverted ? kInvertedBlack : 255 - kInvertedBlack));
            break;
        }
        }
    }
    return samples;
}

// Compresses the photo into the destination already set on info, one row at a time: a photo
// of any size takes only a row of samples besides the library's own buffers.
inline void Compress(const TestPhoto& photo, jpeg_compress_struct& info)
{
    info.image_width = JDIMENSION(photo.width);
    info.image_height = JDIMENSION(photo.height);
    const bool cmyk = photo.model == ColourModel::kAdobeCmyk || photo.model == ColourModel::kPlainCmyk;
    info.input_components = cmyk ? 4 : photo.model == ColourModel::kGray ? 1 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : photo.model == ColourModel::kGray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (photo.fullColour) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    if (photo.model == ColourModel::kPlainCmyk) info.write_Adobe_marker = FALSE;
    if (photo.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const std::string xmp = std::string("http://ns.adobe.com/xap/1.0/") + '\0' + "<x:xmpmeta/>";
    for (int i = 0; i < photo.xmpMarkersBefore; ++i)
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(xmp.data()), unsigned(xmp.size()));
    if (photo.exifOrientation != 0) {
        const auto block = ExifBlock(photo.exifOrientation, photo.exifByteOrder);
        jpeg_write_marker(&info, JPEG_APP0 + 1, block.data(), unsigned(block.size()));
    }
    // Every row of a half is the same.
    std::vector<JSAMPLE> row;
    for (int y = 0; y < photo.height; ++y) {
        if (y == 0 || y == photo.height / 2) row = RowSamples(photo, y, info.input_components);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
}

inline std::string MakeJpeg(const TestPhoto& photo)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    Compress(photo, info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

// Writes the photo to a file, never holding it whole: for photos of many megapixels.
inline void WriteJpeg(const TestPhoto& photo, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    Compress(photo, info);
    jpeg_destroy_compress(&info);
    if (std::fclose(file) != 0) std::abort();
}

struct DecodedJpeg {
    int width = 0;
    int height = 0;
    bool hasApp1 = false;
    std::vector<std::uint8_t> rgb;

    Colour At(int x, int y) const
    {
        const auto* pixel = &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
        return {pixel[0], pixel[1], pixel[2]};
    }
    // The colour in the middle of each quadrant.
    Quadrants QuadrantColours() const
    {
        const int left = width / 4, right = width * 3 / 4, top = height / 4, bottom = height * 3 / 4;
        return {At(left, top), At(right, top), At(left, bottom), At(right, bottom)};
    }
};

inline DecodedJpeg DecodeJpeg(const std::string& bytes)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    DecodedJpeg decoded;
    decoded.width = int(info.output_width);
    decoded.height = int(info.output_height);
    decoded.hasApp1 = info.marker_list != nullptr;
    decoded.rgb.resize(std::size_t(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &decoded.rgb[std::size_t(info.output_scanline) * info.output_width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoded;
}

}  // namespace pictavelo::test
