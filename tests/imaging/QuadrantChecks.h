#pragma once

#include <gtest/gtest.h>

#include <array>

#include "tests/imaging/TestJpegs.h"

// Checks of the colours of small copies of the test photos, which are lossy.
namespace pictavelo::test {

// A colour may differ this much in each channel from the photo's.
inline constexpr int kTolerance = 24;

inline void ExpectColour(const Colour& expected, const Colour& actual, const char* where)
{
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(expected[channel], actual[channel], kTolerance) << where << ", channel " << channel;
}

inline void ExpectQuadrants(const Quadrants& expected, const Quadrants& actual)
{
    ExpectColour(expected.topLeft, actual.topLeft, "top left");
    ExpectColour(expected.topRight, actual.topRight, "top right");
    ExpectColour(expected.bottomLeft, actual.bottomLeft, "bottom left");
    ExpectColour(expected.bottomRight, actual.bottomRight, "bottom right");
}

// How a camera stores a photo that shows kUpright once turned by each EXIF orientation, 1 to 8.
inline const std::array<Quadrants, 9> kStoredForOrientation = {{
    {},
    {kRed, kGreen, kBlue, kWhite},
    {kGreen, kRed, kWhite, kBlue},
    {kWhite, kBlue, kGreen, kRed},
    {kBlue, kWhite, kRed, kGreen},
    {kRed, kBlue, kGreen, kWhite},
    {kGreen, kWhite, kRed, kBlue},
    {kWhite, kGreen, kBlue, kRed},
    {kBlue, kRed, kWhite, kGreen},
}};

}  // namespace pictavelo::test
