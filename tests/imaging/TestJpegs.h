#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include "imaging/windows/WicSession.h"
#include "tests/FileBytes.h"
#else
#include <stdio.h>  // jpeglib.h needs FILE and size_t declared before it

#include <jpeglib.h>
#endif

// Small JPEG photos made and read back with libjpeg, or on Windows, which has no libjpeg here,
// with the Windows Imaging Component. libjpeg's own error handler ends the test run with its
// message, and the component's failures throw: a test photo that can't be made, or a thumbnail
// that can't be read, is a fault of the test or of the thumbnail.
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
    // A colour profile, in as many APP2 markers as it takes (where libjpeg makes the photo).
    std::string iccProfile{};
};

inline int Gray(const Colour& colour) { return (colour[0] + colour[1] + colour[2]) / 3; }

// An EXIF block of one tag, Orientation, as a camera writes it into APP1.
inline std::vector<std::uint8_t> ExifBlock(int orientation, ByteOrder order)
{
    const bool intel = order == ByteOrder::kIntel;
    std::vector<std::uint8_t> block = {'E', 'x', 'i', 'f', 0, 0};
    const auto put16 = [&](int value) {
        const auto high = std::uint8_t(value >> 8), low = std::uint8_t(value & 0xff);
        block.insert(block.end(), {intel ? low : high, intel ? high : low});
    };
    const auto put32 = [&](int value) {
        put16(intel ? value & 0xffff : value >> 16);
        put16(intel ? value >> 16 : value & 0xffff);
    };
    block.insert(block.end(), {std::uint8_t(intel ? 'I' : 'M'), std::uint8_t(intel ? 'I' : 'M')});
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
inline std::vector<std::uint8_t> RowSamples(const TestPhoto& photo, int y, int components)
{
    std::vector<std::uint8_t> samples;
    samples.reserve(std::size_t(photo.width) * std::size_t(components));
    for (int x = 0; x < photo.width; ++x) {
        const bool left = x < photo.width / 2, top = y < photo.height / 2;
        const auto& q = photo.quadrants;
        const Colour& colour = top ? (left ? q.topLeft : q.topRight) : (left ? q.bottomLeft : q.bottomRight);
        switch (photo.model) {
        case ColourModel::kRgb:
            for (const int value : colour) samples.push_back(std::uint8_t(value));
            break;
        case ColourModel::kGray: samples.push_back(std::uint8_t(Gray(colour))); break;
        case ColourModel::kAdobeCmyk:
        case ColourModel::kPlainCmyk: {
            // Some black ink and the rest from the colour inks; Adobe stores each inverted.
            constexpr int kInvertedBlack = 220;
            const bool inverted = photo.model == ColourModel::kAdobeCmyk;
            for (const int value : colour) {
                const int light = (value * 255 + kInvertedBlack / 2) / kInvertedBlack;
                samples.push_back(std::uint8_t(inverted ? light : 255 - light));
            }
            samples.push_back(std::uint8_t(inverted ? kInvertedBlack : 255 - kInvertedBlack));
            break;
        }
        }
    }
    return samples;
}

inline int Components(ColourModel model)
{
    return model == ColourModel::kGray ? 1 : model == ColourModel::kRgb ? 3 : 4;
}

// An APP1 marker's data that holds XMP rather than EXIF.
inline std::string XmpPacket() { return std::string("http://ns.adobe.com/xap/1.0/") + '\0' + "<x:xmpmeta/>"; }

struct DecodedJpeg {
    int width = 0;
    int height = 0;
    bool hasApp1 = false;
    std::string iccProfile;  // its colour profile, whole (where libjpeg decodes it)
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

#ifdef _WIN32

// Why the photo can't be made here, or nothing when it can.
inline const char* WhyNotMadeHere(const TestPhoto& photo)
{
    if (photo.progressive)
        return "the Windows Imaging Component, which makes the test photos here, writes no progressive JPEG";
    if (photo.model == ColourModel::kPlainCmyk)
        return "the Windows Imaging Component, which makes the test photos here, writes CMYK with Adobe's marker only";
    return nullptr;
}

// An APP1 marker of that data.
inline std::string App1Marker(const std::uint8_t* data, std::size_t size)
{
    const auto length = size + 2;
    return std::string{char(0xFF), char(0xE1), char(length >> 8), char(length & 0xFF)} +
           std::string(reinterpret_cast<const char*>(data), size);
}

// One option of the encoder's frame.
inline void SetEncoderOption(IPropertyBag2& options, const wchar_t* name, VARIANT value)
{
    PROPBAG2 option{};
    option.pstrName = const_cast<LPOLESTR>(name);
    WicSession::Check(options.Write(1, &option, &value), "Setting a test photo's option");
}

// Compresses the photo a band of rows at a time: a photo of any size takes only the band
// besides the encoder's own buffers, and the encoded file.
inline std::string MakeJpeg(const TestPhoto& photo)
{
    using Microsoft::WRL::ComPtr;
    const WicSession session;
    ComPtr<IStream> file;
    WicSession::Check(::CreateStreamOnHGlobal(nullptr, TRUE, &file), "Making room for a test photo");
    ComPtr<IWICBitmapEncoder> encoder;
    WicSession::Check(session.Factory().CreateEncoder(GUID_ContainerFormatJpeg, nullptr, &encoder), "Encoding");
    WicSession::Check(encoder->Initialize(file.Get(), WICBitmapEncoderNoCache), "Encoding");
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    WicSession::Check(encoder->CreateNewFrame(&frame, &options), "Encoding");
    VARIANT quality{};
    quality.vt = VT_R4;
    quality.fltVal = 0.9f;
    SetEncoderOption(*options.Get(), L"ImageQuality", quality);
    if (photo.fullColour) {
        VARIANT subsampling{};
        subsampling.vt = VT_UI1;
        subsampling.bVal = WICJpegYCrCbSubsampling444;
        SetEncoderOption(*options.Get(), L"JpegYCrCbSubsampling", subsampling);
    }
    WicSession::Check(frame->Initialize(options.Get()), "Encoding");
    WicSession::Check(frame->SetSize(UINT(photo.width), UINT(photo.height)), "Encoding");
    const int components = Components(photo.model);
    const auto wanted = components == 1   ? GUID_WICPixelFormat8bppGray
                        : components == 3 ? GUID_WICPixelFormat24bppBGR
                                          : GUID_WICPixelFormat32bppCMYK;
    auto format = wanted;
    WicSession::Check(frame->SetPixelFormat(&format), "Encoding");
    if (format != wanted) throw std::runtime_error("the encoder takes no pixels of the test photo's kind");

    constexpr int kBandRows = 256;
    const auto stride = std::size_t(photo.width) * std::size_t(components);
    std::vector<std::uint8_t> band;
    for (int y = 0; y < photo.height; ++y) {
        auto row = RowSamples(photo, y, components);
        // The component takes colour as blue, green, red. Wine's stores CMYK samples as they are
        // given, under Adobe's marker: they are given inverted, as Adobe's programs store them.
        for (std::size_t at = 0; components == 3 && at < row.size(); at += 3) std::swap(row[at], row[at + 2]);
        band.insert(band.end(), row.begin(), row.end());
        if (band.size() == stride * kBandRows || y == photo.height - 1) {
            WicSession::Check(
                frame->WritePixels(UINT(band.size() / stride), UINT(stride), UINT(band.size()), band.data()),
                "Encoding");
            band.clear();
        }
    }
    WicSession::Check(frame->Commit(), "Encoding");
    WicSession::Check(encoder->Commit(), "Encoding");
    HGLOBAL memory = nullptr;
    WicSession::Check(::GetHGlobalFromStream(file.Get(), &memory), "Encoding");
    STATSTG written{};
    WicSession::Check(file->Stat(&written, STATFLAG_NONAME), "Encoding");
    std::string bytes(static_cast<const char*>(::GlobalLock(memory)), std::size_t(written.cbSize.QuadPart));
    ::GlobalUnlock(memory);

    // The markers go right after the start of image.
    std::string markers;
    const auto xmp = XmpPacket();
    for (int i = 0; i < photo.xmpMarkersBefore; ++i)
        markers += App1Marker(reinterpret_cast<const std::uint8_t*>(xmp.data()), xmp.size());
    if (photo.exifOrientation != 0) {
        const auto block = ExifBlock(photo.exifOrientation, photo.exifByteOrder);
        markers += App1Marker(block.data(), block.size());
    }
    return bytes.insert(2, markers);
}

// Writes the photo to a file: for photos of many megapixels, whose encoded file is small.
inline void WriteJpeg(const TestPhoto& photo, const std::string& path) { WriteFile(path, MakeJpeg(photo)); }

// Whether an APP1 marker stands before the image data.
inline bool HasApp1(const std::string& bytes)
{
    for (std::size_t at = 2; at + 4 <= bytes.size() && std::uint8_t(bytes[at]) == 0xFF;) {
        const auto marker = std::uint8_t(bytes[at + 1]);
        if (marker == 0xE1) return true;
        if (marker == 0xDA) break;
        at += 2 + (std::size_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]));
    }
    return false;
}

inline DecodedJpeg DecodeJpeg(const std::string& bytes)
{
    using Microsoft::WRL::ComPtr;
    const WicSession session;
    auto& factory = session.Factory();
    ComPtr<IWICStream> stream;
    WicSession::Check(factory.CreateStream(&stream), "Decoding");
    WicSession::Check(
        stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), DWORD(bytes.size())),
        "Decoding");
    ComPtr<IWICBitmapDecoder> decoder;
    WicSession::Check(factory.CreateDecoder(GUID_ContainerFormatJpeg, nullptr, &decoder), "Decoding");
    WicSession::Check(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand), "Decoding");
    ComPtr<IWICBitmapFrameDecode> frame;
    WicSession::Check(decoder->GetFrame(0, &frame), "Decoding");
    ComPtr<IWICFormatConverter> rgb;
    WicSession::Check(factory.CreateFormatConverter(&rgb), "Decoding");
    WicSession::Check(rgb->Initialize(frame.Get(), GUID_WICPixelFormat24bppRGB, WICBitmapDitherTypeNone, nullptr, 0,
                                      WICBitmapPaletteTypeCustom),
                      "Decoding");
    UINT width = 0, height = 0;
    WicSession::Check(rgb->GetSize(&width, &height), "Decoding");
    DecodedJpeg decoded;
    decoded.width = int(width);
    decoded.height = int(height);
    decoded.hasApp1 = HasApp1(bytes);
    decoded.rgb.resize(std::size_t(width) * height * 3);
    WicSession::Check(rgb->CopyPixels(nullptr, width * 3, UINT(decoded.rgb.size()), decoded.rgb.data()), "Decoding");
    return decoded;
}

#else

// Why the photo can't be made here, or nothing when it can.
inline const char* WhyNotMadeHere(const TestPhoto&) { return nullptr; }

// Compresses the photo into the destination already set on info, one row at a time: a photo
// of any size takes only a row of samples besides the library's own buffers.
inline void Compress(const TestPhoto& photo, jpeg_compress_struct& info)
{
    info.image_width = JDIMENSION(photo.width);
    info.image_height = JDIMENSION(photo.height);
    info.input_components = Components(photo.model);
    info.in_color_space = info.input_components == 4 ? JCS_CMYK : info.input_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    if (photo.fullColour) info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = 1;
    if (photo.model == ColourModel::kPlainCmyk) info.write_Adobe_marker = FALSE;
    if (photo.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    if (!photo.iccProfile.empty())
        jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET*>(photo.iccProfile.data()),
                               unsigned(photo.iccProfile.size()));
    const auto xmp = XmpPacket();
    for (int i = 0; i < photo.xmpMarkersBefore; ++i)
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(xmp.data()), unsigned(xmp.size()));
    if (photo.exifOrientation != 0) {
        const auto block = ExifBlock(photo.exifOrientation, photo.exifByteOrder);
        jpeg_write_marker(&info, JPEG_APP0 + 1, block.data(), unsigned(block.size()));
    }
    // Every row of a half is the same.
    std::vector<std::uint8_t> row;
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

inline DecodedJpeg DecodeJpeg(const std::string& bytes)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xffff);
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xffff);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    DecodedJpeg decoded;
    decoded.width = int(info.output_width);
    decoded.height = int(info.output_height);
    for (const auto* marker = info.marker_list; marker != nullptr; marker = marker->next)
        decoded.hasApp1 = decoded.hasApp1 || marker->marker == JPEG_APP0 + 1;
    JOCTET* profile = nullptr;
    unsigned profileSize = 0;
    if (jpeg_read_icc_profile(&info, &profile, &profileSize))
        decoded.iccProfile.assign(reinterpret_cast<const char*>(profile), profileSize);
    std::free(profile);
    decoded.rgb.resize(std::size_t(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &decoded.rgb[std::size_t(info.output_scanline) * info.output_width * 3];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoded;
}

#endif

}  // namespace pictavelo::test
