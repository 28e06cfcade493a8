#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictavelo {

// An image of 8-bit red, green and blue samples, row after row from the top left.
struct RgbImage {
    static constexpr int kChannels = 3;

    RgbImage(int width, int height) : width(width), height(height), pixels(ByteSize(width, height)) {}

    static std::size_t ByteSize(int width, int height) { return std::size_t(width) * std::size_t(height) * kChannels; }
    std::uint8_t* Pixel(int x, int y)
    {
        return &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * kChannels];
    }
    const std::uint8_t* Pixel(int x, int y) const
    {
        return &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * kChannels];
    }

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

}  // namespace pictavelo
