#include "imaging/ThumbnailGeometry.h"

#include <gtest/gtest.h>

namespace pictavelo {
namespace {

struct GeometryCase {
    int width, height, orientation;
    int storedWidth, storedHeight, scaleDenominator;
};

class ThumbnailGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(ThumbnailGeometryTest, DecodesAtTheSmallestScaleThatKeepsEveryPixel)
{
    const auto& expected = GetParam();
    const ThumbnailGeometry geometry(expected.width, expected.height, Orientation(expected.orientation), 140);
    EXPECT_EQ(geometry.StoredWidth(), expected.storedWidth);
    EXPECT_EQ(geometry.StoredHeight(), expected.storedHeight);
    EXPECT_EQ(geometry.ScaleDenominator(), expected.scaleDenominator);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ThumbnailGeometryTest,
    ::testing::Values(GeometryCase{4000, 3000, 1, 187, 140, 8},  // 500 x 375 decoded
                      GeometryCase{3000, 4000, 1, 105, 140, 8},
                      // Turned by a quarter: the stored width becomes the thumbnail's height.
                      GeometryCase{3000, 4000, 6, 140, 187, 8}, GeometryCase{4000, 3000, 8, 140, 105, 8},
                      // The decoder rounds up: 1/8 of 1119 rows is 140, still enough; of 1112, 139 is not.
                      GeometryCase{1493, 1119, 1, 187, 140, 8}, GeometryCase{1493, 1112, 1, 188, 140, 4},
                      // Here the width is the side that 1/8 leaves one pixel short.
                      GeometryCase{1500, 1113, 1, 189, 140, 4}, GeometryCase{1000, 750, 1, 187, 140, 4},
                      GeometryCase{400, 300, 1, 187, 140, 2}, GeometryCase{250, 200, 1, 175, 140, 1},
                      // Never larger than the photo.
                      GeometryCase{100, 80, 1, 100, 80, 1}, GeometryCase{100, 80, 5, 100, 80, 1},
                      GeometryCase{20000, 1200, 1, 2333, 140, 8}, GeometryCase{1, 5000, 1, 1, 140, 8}));

}  // namespace
}  // namespace pictavelo
