#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace pictavelo {

// What a JPEG photo's markers say before its image data: its size, its colour components,
// whether it is progressive, and its EXIF block. Read before decoding, so that the memory the
// decoding takes is known before any of it is held. A stream that is no JPEG, or holds no
// image, throws PhotoNotDecodable with the cause libjpeg gives for it on the other systems.
class JpegFrameHeader {
public:
    // Reads from the stream's start up to the first scan.
    explicit JpegFrameHeader(std::FILE& photo);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Components() const { return components_; }
    // The samples of all components, each at its own resolution (colour is often sampled at
    // half the brightness's, both ways).
    std::size_t Samples() const { return samples_; }
    bool Progressive() const { return progressive_; }
    // The first APP1 marker that holds EXIF, from its "Exif" header on; empty when there is none.
    const std::vector<std::uint8_t>& Exif() const { return exif_; }

private:
    int width_ = 0;
    int height_ = 0;
    int components_ = 0;
    std::size_t samples_ = 0;
    bool progressive_ = false;
    std::vector<std::uint8_t> exif_;
};

}  // namespace pictavelo
