/*
 * Feeds small grey pictures to the downscaler row by row and compares the result with averages
 * worked out by hand. Sizes are fixed when the downscaler is made, the source rows follow from top
 * to bottom, and the result is read after the last one.
 */
#include "imaging/AreaDownscaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pictavelo {
namespace {

struct DownscaleCase {
    const char* name;
    int sourceWidth, sourceHeight;
    std::vector<int> source;  // grey levels, row after row
    int targetWidth, targetHeight;
    std::vector<int> expected;
};

class AreaDownscalerTest : public ::testing::TestWithParam<DownscaleCase> {};

TEST_P(AreaDownscalerTest, AveragesTheAreaEachPixelCovers)
{
    const auto& c = GetParam();
    AreaDownscaler downscaler(c.sourceWidth, c.sourceHeight, c.targetWidth, c.targetHeight);
    for (int y = 0; y < c.sourceHeight; ++y) {
        std::vector<std::uint8_t> row;
        // Repeats each grey level three times, as the row holds three bytes for each pixel.
        for (int x = 0; x < c.sourceWidth; ++x) row.insert(row.end(), 3, std::uint8_t(c.source[y * c.sourceWidth + x]));
        downscaler.AddRow(row.data());
    }
    const auto& result = downscaler.Result();
    ASSERT_EQ(result.width, c.targetWidth);
    ASSERT_EQ(result.height, c.targetHeight);
    std::vector<int> grey;
    for (std::size_t i = 0; i < result.pixels.size(); i += 3) {
        // The channels went in equal and must come out equal, so one of them is enough for the
        // comparison below.
        EXPECT_EQ(result.pixels[i], result.pixels[i + 1]);
        EXPECT_EQ(result.pixels[i], result.pixels[i + 2]);
        grey.push_back(result.pixels[i]);
    }
    EXPECT_EQ(grey, c.expected);
}

// Halved, the first pixel is (0 + 100 + 20 + 80) / 4 = 50. By two fifths, each target pixel covers
// two and a half source pixels: (0 + 50 + 100 / 2) / 2.5 = 40. An average of 0.5 rounds up to 1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, AreaDownscalerTest,
    ::testing::Values(DownscaleCase{"halved", 4, 2, {0, 100, 200, 250, 20, 80, 0, 50}, 2, 1, {50, 125}},
                      // The middle source pixel counts half for each target pixel: (2 x 0 + 30) / 3 and so on.
                      DownscaleCase{
                          "by_two_thirds", 3, 3, {0, 30, 60, 90, 120, 150, 180, 210, 240}, 2, 2, {40, 80, 160, 200}},
                      DownscaleCase{"by_two_fifths", 5, 1, {0, 50, 100, 150, 200}, 2, 1, {40, 160}},
                      DownscaleCase{"rounded_to_nearest", 2, 1, {0, 1}, 1, 1, {1}},
                      DownscaleCase{"same_size", 2, 2, {1, 2, 3, 4}, 2, 2, {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pictavelo
