#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

    // Reads the header and keeps the photo's EXIF block.
    void ReadHeader();
    int Width() const { return int(info_.image_width); }
    int Height() const { return int(info_.image_height); }
    // The first APP1 marker that holds EXIF, from its "Exif" header on; empty when there is none.
    const std::vector<std::uint8_t>& Exif() const { return exif_; }

    // Decodes at 1 / denominator of the full size.
    void ScaleDown(int denominator);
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
    bool EveryDcCoefficientRead() const;

    std::FILE* file_ = nullptr;
    JpegErrors errors_;
    jpeg_decompress_struct info_{};
    bool multipleScans_ = false;
    bool dcOnly_ = false;  // decodes a progressive photo's DC scans only
    std::vector<std::uint8_t> cmykRow_;
    std::vector<std::uint8_t> exif_;
};

}  // namespace pictavelo
