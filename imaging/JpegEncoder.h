#pragma once

#include <string>

#include "imaging/JpegErrors.h"
#include "imaging/RgbImage.h"

namespace pictavelo {

// Encodes an image as a small JPEG file: quality 85 (JpegQuality), optimised Huffman tables,
// colour at half resolution both ways (4:2:0), no EXIF block, and a colour profile only when
// given one. The same image always gives the same bytes.
class JpegEncoder {
public:
    JpegEncoder();
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    // The file's bytes, carrying the ICC profile icc when it is not empty; throws
    // PhotoNotDecodable when the encoder fails (out of memory).
    std::string Encode(const RgbImage& image, const std::string& icc = {});

private:
    void Compress(const RgbImage& image, const std::string& icc);

    JpegErrors errors_;
    jpeg_compress_struct info_{};
    unsigned char* buffer_ = nullptr;  // the encoded file, grown by the library
    unsigned long size_ = 0;
};

}  // namespace pictavelo
