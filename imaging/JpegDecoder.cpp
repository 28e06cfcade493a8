#include "imaging/JpegDecoder.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "imaging/CmykConversion.h"
#include "imaging/PhotoNotDecodable.h"
#include "platform/FileSystem.h"

namespace pictavelo {

namespace {

constexpr int kApp1 = JPEG_APP0 + 1;
constexpr int kApp2 = JPEG_APP0 + 2;
// What a decoder takes whatever the photo's size: its tables and state, the Huffman lookups.
constexpr std::size_t kFixedBytes = std::size_t(1) << 20;
// Rows of the scaled width the decoder holds at most per sample row of an MCU: its sample
// rows with their context above and below, the upsampled and the converted rows.
constexpr std::size_t kRowsPerSampleRow = 6;
// CMYK, the widest sample the decoder puts out.
constexpr std::size_t kMostComponents = 4;

// The longest data an APP1 marker can carry.
constexpr std::size_t kLongestMarker = 0xffff - 2;
constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
// An APP2 marker that holds a chunk of an ICC profile starts so, then the chunk's number (from
// 1) and the number of chunks.
constexpr std::uint8_t kIccHeader[] = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0};
// Where a profile names the colour space it describes.
constexpr std::size_t kIccColourSpaceAt = 16;
constexpr std::string_view kIccRgb = "RGB ";

// The next byte of the photo. The stdio source never suspends: at the end of the file it
// hands out an end-of-image marker, with a warning.
std::uint8_t NextByte(j_decompress_ptr info)
{
    auto& source = *info->src;
    if (source.bytes_in_buffer == 0) source.fill_input_buffer(info);
    --source.bytes_in_buffer;
    return *source.next_input_byte++;
}

std::size_t RoundUp(std::size_t value, std::size_t multiple) { return (value + multiple - 1) / multiple * multiple; }

}  // namespace

JpegDecoder::JpegDecoder(const std::string& path)
{
    // Reserved before anything needs closing, and before decoding: the library's callback
    // must not allocate.
    exif_.reserve(kLongestMarker);
    const auto opened = FileSystem::OpenForReading(path);
    if (opened.stream == nullptr) throw PhotoNotDecodable(opened.cause);
    file_ = opened.stream;
    errors_.AttachTo(*reinterpret_cast<jpeg_common_struct*>(&info_));
    info_.client_data = this;
    if (setjmp(errors_.Jump()) != 0) {
        jpeg_destroy_decompress(&info_);
        std::fclose(file_);
        Fail();
    }
    jpeg_create_decompress(&info_);
    jpeg_stdio_src(&info_, file_);
    jpeg_set_marker_processor(&info_, kApp1, &JpegDecoder::ReadApp1);
}

JpegDecoder::~JpegDecoder()
{
    jpeg_destroy_decompress(&info_);
    std::fclose(file_);
}

void JpegDecoder::Fail() const { throw PhotoNotDecodable(errors_.Cause()); }

void JpegDecoder::KeepIcc()
{
    // Reserved before decoding, as the EXIF block's room is.
    iccChunks_.reserve(kLongestIcc);
    jpeg_set_marker_processor(&info_, kApp2, &JpegDecoder::ReadApp2);
}

void JpegDecoder::ReadHeader()
{
    if (setjmp(errors_.Jump()) != 0) Fail();
    jpeg_read_header(&info_, TRUE);
    multipleScans_ = jpeg_has_multiple_scans(&info_) != 0;
}

// Keeps the first APP1 marker that holds EXIF and skips every other: the library's own way of
// saving markers keeps them all, and a file of a million markers would take its memory.
boolean JpegDecoder::ReadApp1(j_decompress_ptr info)
{
    auto& exif = static_cast<JpegDecoder*>(info->client_data)->exif_;
    const std::size_t high = NextByte(info);
    const std::size_t lengthField = high << 8 | NextByte(info);
    // The length counts its own two bytes.
    const std::size_t length = lengthField < 2 ? 0 : lengthField - 2;
    std::size_t read = 0;
    const bool wanted = exif.empty() && length >= sizeof kExifHeader;
    if (wanted) {
        for (; read < sizeof kExifHeader; ++read) exif.push_back(NextByte(info));
        if (std::equal(exif.begin(), exif.end(), std::begin(kExifHeader))) {
            for (; read < length; ++read) exif.push_back(NextByte(info));
        } else {
            exif.clear();
        }
    }
    if (read < length) info->src->skip_input_data(info, long(length - read));
    return TRUE;
}

// Keeps each chunk of an ICC profile, skipping every other APP2 marker, within the room reserved.
boolean JpegDecoder::ReadApp2(j_decompress_ptr info)
{
    auto& decoder = *static_cast<JpegDecoder*>(info->client_data);
    const std::size_t high = NextByte(info);
    const std::size_t lengthField = high << 8 | NextByte(info);
    const std::size_t length = lengthField < 2 ? 0 : lengthField - 2;
    std::size_t read = 0;
    if (length > sizeof kIccHeader + 2) {
        bool isIcc = true;
        for (; read < sizeof kIccHeader; ++read) isIcc = NextByte(info) == kIccHeader[read] && isIcc;
        const int number = NextByte(info);
        const int count = NextByte(info);
        read += 2;
        const std::size_t size = length - read;
        auto& chunks = decoder.iccChunks_;
        if (isIcc) {
            auto& at = decoder.iccChunkAt_[std::size_t(number)];
            if (number == 0 || at || chunks.size() + size > chunks.capacity() ||
                (decoder.iccChunkCount_ != 0 && decoder.iccChunkCount_ != count)) {
                decoder.iccBroken_ = true;
            } else {
                decoder.iccChunkCount_ = count;
                at = IccChunk{chunks.size(), size};
                for (; read < length; ++read) chunks.push_back(NextByte(info));
            }
        }
    }
    if (read < length) info->src->skip_input_data(info, long(length - read));
    return TRUE;
}

std::string JpegDecoder::RgbIcc() const
{
    if (iccBroken_ || iccChunkCount_ == 0) return {};
    if (info_.num_components != 3 || info_.out_color_space != JCS_RGB) return {};
    std::string profile;
    for (int number = 1; number <= iccChunkCount_; ++number) {
        const auto& chunk = iccChunkAt_[std::size_t(number)];
        if (!chunk) return {};
        profile.append(reinterpret_cast<const char*>(iccChunks_.data() + chunk->offset), chunk->size);
    }
    if (profile.size() < kIccColourSpaceAt + kIccRgb.size() ||
        profile.compare(kIccColourSpaceAt, kIccRgb.size(), kIccRgb) != 0)
        return {};
    return profile;
}

void JpegDecoder::Scale(int numerator, int denominator)
{
    if (setjmp(errors_.Jump()) != 0) Fail();
    info_.scale_num = unsigned(numerator);
    info_.scale_denom = unsigned(denominator);
    const bool cmyk = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // At 1/8 each pixel is the mean of its block, which the block's DC coefficient alone
    // gives. A progressive photo sends every DC coefficient in its first scans, so only those
    // are decoded; the AC scans, most of the file and of the time, are not even read.
    dcOnly_ = info_.progressive_mode != 0 && numerator * 8 == denominator;
    info_.buffered_image = dcOnly_ ? TRUE : FALSE;
    // Smoothing guesses the missing AC coefficients, which a 1/8 scale never uses.
    if (dcOnly_) info_.do_block_smoothing = FALSE;
    jpeg_calc_output_dimensions(&info_);
}

bool JpegDecoder::EveryDcCoefficientRead() const
{
    for (int component = 0; component < info_.num_components; ++component) {
        if (info_.coef_bits[component][0] < 0) return false;
    }
    return true;
}

std::size_t JpegDecoder::MemoryNeeded() const
{
    std::size_t bytes = kFixedBytes;
    // A photo of more than one scan is gathered whole, as coefficients, before its first row
    // comes out.
    if (multipleScans_) {
        for (int i = 0; i < info_.num_components; ++i) {
            const auto& component = info_.comp_info[i];
            bytes += RoundUp(component.width_in_blocks, std::size_t(component.h_samp_factor)) *
                     RoundUp(component.height_in_blocks, std::size_t(component.v_samp_factor)) * sizeof(JBLOCK);
        }
    }
    const std::size_t rowBytes = std::size_t(info_.output_width) * kMostComponents;
    const std::size_t rowsHeld = kRowsPerSampleRow * std::size_t(info_.max_v_samp_factor) * DCTSIZE;
    // The decoder's rows, and the row it hands out with its CMYK twin.
    return bytes + rowBytes * (rowsHeld + 2) + iccChunks_.capacity();
}

void JpegDecoder::Start(std::size_t memoryLimit)
{
    if (setjmp(errors_.Jump()) != 0) Fail();
    info_.mem->max_memory_to_use = long(memoryLimit);
    jpeg_start_decompress(&info_);
    if (dcOnly_) {
        for (;;) {
            const int status = jpeg_consume_input(&info_);
            if (status == JPEG_REACHED_EOI || status == JPEG_SUSPENDED) break;
            if (status == JPEG_SCAN_COMPLETED && EveryDcCoefficientRead()) break;
        }
        jpeg_start_output(&info_, info_.input_scan_number);
    }
    if (info_.out_color_space == JCS_CMYK) cmykRow_.resize(std::size_t(info_.output_width) * 4);
}

void JpegDecoder::ReadRgbRow(std::uint8_t* row)
{
    if (cmykRow_.empty()) {
        DecodeRow(row);
        return;
    }
    DecodeRow(cmykRow_.data());
    // An Adobe marker says the samples are stored inverted.
    CmykConversion::ToRgb(cmykRow_.data(), row, info_.output_width, info_.saw_Adobe_marker != 0);
}

void JpegDecoder::DecodeRow(JSAMPROW row)
{
    if (setjmp(errors_.Jump()) != 0) Fail();
    jpeg_read_scanlines(&info_, &row, 1);
}

}  // namespace pictavelo
