/*
 * Makes small JPEG photos, has WebCopyMaker write a smaller copy of each into a temporary folder,
 * and decodes the copy to check its size, orientation, metadata, colour profile and bytes. Most
 * suites share a fixture whose helper writes the photo, makes the copy and returns its bytes, so
 * they also check that the photo is left alone. The scale suite calls WebCopyGeometry by itself
 * and touches no file. The last suite gives one maker and one memory budget to several workers and
 * compares their copies with ones made one after another.
 */
#include "imaging/WebCopyMaker.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <exiv2/exiv2.hpp>
#endif

#include <string>
#include <vector>

#include "TestHelpers.h"
#include "generator/WorkerPool.h"
#include "imaging/WebCopyGeometry.h"
#include "tests/imaging/QuadrantChecks.h"
#include "tests/imaging/TestJpegs.h"
#ifndef _WIN32
#include "imaging/JpegDecoder.h"
#endif

namespace pictavelo::test {
namespace {

// 80 << 20 is 83,886,080. CopyBytes makes a fresh budget of this size for each copy, while the
// pool test lets all its workers draw on a single one.
constexpr std::size_t kWebBudget = std::size_t(80) << 20;

class WebCopyMakerTest : public ::testing::Test {
protected:
    std::string PhotoPath() const { return folder_ / "photo.jpg"; }
    std::string CopyPath() const { return folder_ / "copy.jpg"; }

    // The copy's bytes of a photo of these bytes; the photo is left as it was.
    std::string CopyBytes(const std::string& photo, int longestSide)
    {
        // Each call overwrites the same two files, so a test may call this repeatedly; the bytes
        // come back as a string of their own and outlast the next call.
        WriteFile(PhotoPath(), photo);
        MemoryBudget budget(kWebBudget);
        WebCopyMaker(longestSide, budget).Make(PhotoPath(), CopyPath());
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a string.
        EXPECT_EQ(ReadFile(PhotoPath()), photo) << "the photo was changed";
        return ReadFile(CopyPath());
    }

    // GoogleTest builds a new fixture object for each test and each parameter, so no test sees the
    // files of another.
    TemporaryFolder folder_;
};

// --- orientation ------------------------------------------------------------------------------

class WebCopyOrientationTest : public WebCopyMakerTest, public ::testing::WithParamInterface<int> {};

TEST_P(WebCopyOrientationTest, CopyStandsUprightWithoutExif)
{
    TestPhoto photo;
    photo.exifOrientation = GetParam();
    // The table is indexed by the Exif value itself, 1 to 8, and tells where the four colours must
    // be stored so that they come out as kUpright once the orientation is applied.
    photo.quadrants = kStoredForOrientation[std::size_t(GetParam())];
    // Orientations 5 to 8 include a quarter turn. Swapping the stored sides makes the upright
    // picture as wide and as high as for 1 to 4, so that one expectation, 200 by 150, holds for
    // all eight.
    if (GetParam() >= 5) std::swap(photo.width, photo.height);

    const auto copy = DecodeJpeg(CopyBytes(MakeJpeg(photo), 200));

    EXPECT_EQ(copy.width, 200);
    EXPECT_EQ(copy.height, 150);
    ExpectQuadrants(kUpright, copy.QuadrantColours());
    EXPECT_FALSE(copy.hasApp1) << "a browser would turn the copy again";
}

// Range leaves out its end, so this runs the values 1 to 8.
INSTANTIATE_TEST_SUITE_P(ExifOrientations, WebCopyOrientationTest, ::testing::Range(1, 9));

// --- sizes ------------------------------------------------------------------------------------

struct WebSizeCase {
    // The sides as stored, before the orientation is applied: 400 by 300 with orientation 6 stands
    // upright as 300 by 400 and so becomes 150 by 200.
    int width, height, orientation, longestSide;
    int copyWidth, copyHeight;  // upright
};

class WebCopySizeTest : public WebCopyMakerTest, public ::testing::WithParamInterface<WebSizeCase> {};

TEST_P(WebCopySizeTest, LongestSideIsAtMostTheSizeAndNeverEnlarged)
{
    TestPhoto photo;
    photo.width = GetParam().width;
    photo.height = GetParam().height;
    photo.exifOrientation = GetParam().orientation;

    const auto copy = DecodeJpeg(CopyBytes(MakeJpeg(photo), GetParam().longestSide));

    EXPECT_EQ(copy.width, GetParam().copyWidth);
    EXPECT_EQ(copy.height, GetParam().copyHeight);
}

// The shorter side is scaled with the longer one and rounded: 801 by 600 at 499 gives 600 * 499 /
// 801 = 373.8, so 374. For 600 by 1 at 200 the height would be a third of a pixel, which has to
// become 1 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WebCopySizeTest,
    ::testing::Values(WebSizeCase{400, 300, 1, 200, 200, 150}, WebSizeCase{300, 400, 1, 200, 150, 200},
                      WebSizeCase{400, 300, 6, 200, 150, 200},
                      // Exactly the size, and smaller: re-encoded at its own size.
                      WebSizeCase{400, 300, 1, 400, 400, 300}, WebSizeCase{400, 300, 1, 640, 400, 300},
                      WebSizeCase{300, 400, 8, 640, 400, 300},
                      // Decoded at 5/8, 1/8, then averaged down.
                      WebSizeCase{801, 600, 1, 499, 499, 374}, WebSizeCase{1600, 8, 1, 200, 200, 1},
                      // Far wider than high: still at least a pixel high.
                      WebSizeCase{600, 1, 1, 200, 200, 1}));

struct ScaleCase {
    int width, height, longestSide;
    int numerator;  // of eighths
};

class WebCopyScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// The numerator is the smallest n for which the longer side times n / 8 still reaches the size
// asked for. For 4000 at 2048, 4/8 leaves 2000, which is too few, so it is 5 (2500); at 2000 the 4
// is just enough, and at 2001 it is 5 again. A size beyond the photo's own, such as 8192, stays at
// 8, the full size.
TEST_P(WebCopyScaleTest, DecoderScaleIsTheSmallestLeavingTheCopysPixels)
{
    const WebCopyGeometry geometry(GetParam().width, GetParam().height, GetParam().longestSide);
    EXPECT_EQ(geometry.ScaleNumerator(), GetParam().numerator);
}

INSTANTIATE_TEST_SUITE_P(Scales, WebCopyScaleTest,
                         ::testing::Values(ScaleCase{4000, 3000, 2048, 5}, ScaleCase{4000, 3000, 2000, 4},
                                           ScaleCase{3000, 4000, 2001, 5}, ScaleCase{4000, 3000, 500, 1},
                                           ScaleCase{4000, 3000, 8192, 8}, ScaleCase{6000, 4000, 2048, 3},
                                           ScaleCase{640, 480, 640, 8}));

// The metadata and the colour profile are written by libjpeg and read with exiv2 here; the
// Windows Imaging Component writes neither.
#ifndef _WIN32
// --- metadata ---------------------------------------------------------------------------------

TEST_F(WebCopyMakerTest, CopyCarriesNoMetadata)
{
    TestPhoto photo;
    photo.exifOrientation = 6;
    // Kept in a variable because the image below is opened on these bytes in memory, which must
    // stay valid while it is used.
    const auto jpeg = MakeJpeg(photo);
    const auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(jpeg.data()), long(jpeg.size()));
    // Needed before the edits: writeMetadata writes the sets as they stand in memory, so without
    // reading first the orientation 6 would be lost and the copy would not be turned.
    image->readMetadata();
    image->exifData()["Exif.Image.Make"] = "Canon";
    image->exifData()["Exif.GPSInfo.GPSLatitudeRef"] = "N";
    image->exifData()["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 24/1";
    image->exifData()["Exif.Photo.MakerNote"] = "maker";
    image->xmpData()["Xmp.exif.GPSLatitude"] = "48,51.4N";
    image->iptcData()["Iptc.Application2.City"] = "Paris";
    image->setComment("a comment");
    image->writeMetadata();
    auto& io = image->io();
    // read goes on from the current position, so without going back to the start the photo could
    // come out cut short or empty.
    io.seek(0, Exiv2::BasicIo::beg);
    const auto written = io.read(long(io.size()));
    const std::string located(reinterpret_cast<const char*>(written.pData_), std::size_t(written.size_));

    const auto copy = CopyBytes(located, 200);
    const auto copyImage =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(copy.data()), long(copy.size()));
    // The sets of a newly opened image are empty until this call, so without it the checks below
    // would pass for any copy.
    copyImage->readMetadata();

    EXPECT_TRUE(copyImage->exifData().empty());
    EXPECT_TRUE(copyImage->xmpData().empty());
    EXPECT_TRUE(copyImage->iptcData().empty());
    EXPECT_TRUE(copyImage->comment().empty());
    // The orientation tag is gone from the copy, so the turn must be in the pixels: the longer
    // side, 200, is now the height.
    EXPECT_EQ(copyImage->pixelHeight(), 200) << "turned upright";
}

// A colour profile of no other content than its header: its size, and the colour space it describes.
std::string ProfileOf(const char* colourSpace)
{
    // 132 bytes are the 128 of an ICC header and a tag count of four bytes, here zero.
    std::string profile(132, '\0');
    // The size is a big-endian number in the first four bytes. 132 fits into the last of them, so
    // the other three stay zero.
    profile[3] = char(profile.size());
    // The name must have exactly four characters, hence the blank in "RGB ": a shorter one would
    // shrink the string and move all that follows.
    profile.replace(16, 4, colourSpace);
    profile.replace(36, 4, "acsp");
    return profile;
}

struct ProfileCase {
    const char* name;
    ColourModel model;
    const char* colourSpace;
    // The profile's whole length once it is padded, header included.
    std::size_t bytes;
    bool kept;
};

class WebCopyProfileTest : public WebCopyMakerTest, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(WebCopyProfileTest, OnlyAnRgbProfileOfAnRgbPhotoIsKept)
{
    auto profile = ProfileOf(GetParam().colourSpace);
    // Only the length changes, the header stays. At 70000 bytes the profile no longer fits into
    // one marker: 65519 go into the first and 4481 into the second, and the decoder has to join
    // them in order.
    profile.resize(GetParam().bytes, 'p');

    const auto copy = CopyBytes(MakeJpeg({.model = GetParam().model, .iccProfile = profile}), 200);

    // A profile that is not kept must be missing altogether; one cut short would fail here too.
    EXPECT_EQ(DecodeJpeg(copy).iccProfile, GetParam().kept ? profile : std::string());
}

// A profile is dropped for one of three reasons: it is longer than kLongestIcc, here by a single
// byte, the photo is gray, or the profile describes another colour space than the RGB photo has.
INSTANTIATE_TEST_SUITE_P(Profiles, WebCopyProfileTest,
                         ::testing::Values(ProfileCase{"rgb", ColourModel::kRgb, "RGB ", 132, true},
                                           // Two chunks: a marker holds at most 65519 bytes of it.
                                           ProfileCase{"rgb_in_two_markers", ColourModel::kRgb, "RGB ", 70000, true},
                                           ProfileCase{"beyond_the_longest", ColourModel::kRgb, "RGB ",
                                                       JpegDecoder::kLongestIcc + 1, false},
                                           ProfileCase{"gray", ColourModel::kGray, "GRAY", 132, false},
                                           ProfileCase{"cmyk_on_rgb", ColourModel::kRgb, "CMYK", 132, false}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

// --- the same bytes ---------------------------------------------------------------------------

class WebCopyPoolTest : public WebCopyMakerTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(WebCopyPoolTest, CopiesAreTheSameBytesOnAnyNumberOfWorkers)
{
    // Three photos that differ in shape, orientation, coding and colour model, so that jobs of
    // different kinds run side by side.
    const std::vector<TestPhoto> photos = {{.width = 900, .height = 700},
                                           {.width = 700, .height = 900, .exifOrientation = 6, .progressive = true},
                                           {.width = 1000, .height = 500, .model = ColourModel::kAdobeCmyk}};
    std::vector<std::string> expected;
    for (std::size_t index = 0; index < photos.size(); ++index) {
        WriteFile(folder_ / ("photo " + std::to_string(index) + ".jpg"), MakeJpeg(photos[index]));
        // The reference copies are made one at a time, before any worker starts, each by a maker
        // and a budget of its own.
        expected.push_back(CopyBytes(MakeJpeg(photos[index]), 640));
    }
    MemoryBudget budget(kWebBudget);
    // Shared by all the workers, so Make must keep no state of one copy in the maker.
    const WebCopyMaker maker(640, budget);
    {
        // Six jobs for three photos: job 4 reads "photo 1.jpg" and writes "copy 4.jpg". Two jobs
        // may read the same photo at once, but no two write the same copy.
        WorkerPool<std::size_t> pool(GetParam(), [&](std::size_t index) {
            const auto name = std::to_string(index % photos.size()) + ".jpg";
            maker.Make(folder_ / ("photo " + name), folder_ / ("copy " + std::to_string(index) + ".jpg"));
        });
        for (std::size_t index = 0; index < 2 * photos.size(); ++index) pool.Add(index);
        // The copies are read only after this, when each job is done.
        pool.WaitForAll();
    }
    for (std::size_t index = 0; index < 2 * photos.size(); ++index)
        EXPECT_EQ(ReadFile(folder_ / ("copy " + std::to_string(index) + ".jpg")), expected[index % photos.size()])
            << index;
}

INSTANTIATE_TEST_SUITE_P(Workers, WebCopyPoolTest, ::testing::Values(1u, 3u));

}  // namespace
}  // namespace pictavelo::test
