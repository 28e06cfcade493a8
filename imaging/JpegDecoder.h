#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "imaging/JpegErrors.h"

namespace pictavelo {

// Decodes one JPEG photo from its file, scaled down while decoding, into RGB rows one by one:
// neither the file nor the photo is ever held whole (only a progressive photo's coefficients,
// which MemoryNeeded counts). Fatal errors throw PhotoNotDecodable with the decoder's cause.
class JpegDecoder {
public:
    // Opens the photo; only a regular file is read, so a FIFO of a photo's name never blocks.
    explicit JpegDecoder(const std::string& path);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Keeps the photo's ICC profile too, up to kLongestIcc bytes, when the header is read.
    void KeepIcc();
    // Reads the header and keeps the photo's EXIF block.
    void ReadHeader();
    int Width() const { return int(info_.image_width); }
    int Height() const { return int(info_.image_height); }
    // The first APP1 marker that holds EXIF, from its "Exif" header on; empty when there is none.
    const std::vector<std::uint8_t>& Exif() const { return exif_; }
    // The photo's ICC profile, once the scale is set, when it is kept, whole, describes RGB
    // and the rows come out in the photo's own RGB; empty otherwise (a grey or CMYK photo's
    // profile does not describe the rows it gives).
    std::string RgbIcc() const;

    static constexpr std::size_t kLongestIcc = std::size_t(1) << 20;

    // Decodes at numerator / denominator of the full size; the library offers n / 8 for n from
    // 1 to 16, the denominators 1, 2 and 4 standing for 8 / 8, 4 / 8 and 2 / 8.
    void Scale(int numerator, int denominator);
    int ScaledWidth() const { return int(info_.output_width); }
    int ScaledHeight() const { return int(info_.output_height); }
    // The bytes decoding at that scale takes at most, its rows included.
    std::size_t MemoryNeeded() const;

    // Starts decoding; the decoder fails rather than use more than memoryLimit bytes.
    void Start(std::size_t memoryLimit);
    // Decodes the next row into ScaledWidth() RGB pixels.
    void ReadRgbRow(std::uint8_t* row);

private:
    [[noreturn]] void Fail() const;
    void DecodeRow(JSAMPROW row);
    static boolean ReadApp1(j_decompress_ptr info);
    static boolean ReadApp2(j_decompress_ptr info);
    bool EveryDcCoefficientRead() const;

    std::FILE* file_ = nullptr;
    JpegErrors errors_;
    jpeg_decompress_struct info_{};
    bool multipleScans_ = false;
    bool dcOnly_ = false;  // decodes a progressive photo's DC scans only
    std::vector<std::uint8_t> cmykRow_;
    std::vector<std::uint8_t> exif_;
    // The ICC profile's chunks as they came, and where each lies in them by its number.
    struct IccChunk {
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    std::vector<std::uint8_t> iccChunks_;
    std::array<std::optional<IccChunk>, 256> iccChunkAt_{};
    int iccChunkCount_ = 0;
    bool iccBroken_ = false;  // a chunk beyond kLongestIcc, or told twice
};

}  // namespace pictavelo
