#include "imaging/ThumbnailMaker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "TestHelpers.h"
#include "generator/WorkerPool.h"
#include "imaging/PhotoNotDecodable.h"
#include "platform/FileError.h"
#include "tests/imaging/AwaitWaiting.h"
#include "tests/imaging/QuadrantChecks.h"
#include "tests/imaging/TestJpegs.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace pictavelo::test {
namespace {

constexpr int kHeight = 140;
constexpr std::size_t kBudget = std::size_t(80) << 20;

// How an upright photo of kUpright looks in a thumbnail of that colour model.
Quadrants UprightIn(ColourModel model)
{
    auto upright = kUpright;
    if (model == ColourModel::kGray) {
        for (auto* colour : {&upright.topLeft, &upright.topRight, &upright.bottomLeft, &upright.bottomRight})
            colour->fill(Gray(*colour));
    }
    return upright;
}

class ThumbnailMakerTest : public ::testing::Test {
protected:
    std::string PhotoPath() const { return folder_ / "photo.jpg"; }
    std::string ThumbnailPath() const { return folder_ / "thumbnail.jpg"; }

    // The thumbnail of a photo of these bytes; the photo is left as it was.
    DecodedJpeg Thumbnail(const std::string& photo, std::size_t budgetBytes = kBudget)
    {
        WriteFile(PhotoPath(), photo);
        MemoryBudget budget(budgetBytes);
        ThumbnailMaker(kHeight, budget).Make(PhotoPath(), ThumbnailPath());
        EXPECT_EQ(ReadFile(PhotoPath()), photo) << "the photo was changed";
        return DecodeJpeg(ReadFile(ThumbnailPath()));
    }

    TemporaryFolder folder_;
};

// --- orientation ------------------------------------------------------------------------------

struct OrientationCase {
    int orientation;
    ByteOrder byteOrder;
    Quadrants stored;  // how the camera stored a photo that shows kUpright when turned
};

class OrientationTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(OrientationTest, ThumbnailStandsUprightWithoutExif)
{
    TestPhoto photo;
    photo.exifOrientation = GetParam().orientation;
    photo.exifByteOrder = GetParam().byteOrder;
    photo.quadrants = GetParam().stored;
    // The upright photo is 400 x 300; stored turned by a quarter, it is 300 x 400.
    if (GetParam().orientation >= 5 && GetParam().orientation <= 8) std::swap(photo.width, photo.height);

    const auto thumbnail = Thumbnail(MakeJpeg(photo));

    EXPECT_EQ(thumbnail.width, 187);
    EXPECT_EQ(thumbnail.height, kHeight);
    ExpectQuadrants(kUpright, thumbnail.QuadrantColours());
    EXPECT_FALSE(thumbnail.hasApp1) << "a browser would turn the thumbnail again";
}

INSTANTIATE_TEST_SUITE_P(
    ExifOrientations, OrientationTest,
    ::testing::Values(OrientationCase{1, ByteOrder::kMotorola, {kRed, kGreen, kBlue, kWhite}},
                      OrientationCase{2, ByteOrder::kMotorola, {kGreen, kRed, kWhite, kBlue}},
                      OrientationCase{3, ByteOrder::kMotorola, {kWhite, kBlue, kGreen, kRed}},
                      OrientationCase{4, ByteOrder::kMotorola, {kBlue, kWhite, kRed, kGreen}},
                      OrientationCase{5, ByteOrder::kMotorola, {kRed, kBlue, kGreen, kWhite}},
                      OrientationCase{6, ByteOrder::kMotorola, {kGreen, kWhite, kRed, kBlue}},
                      OrientationCase{7, ByteOrder::kMotorola, {kWhite, kGreen, kBlue, kRed}},
                      OrientationCase{8, ByteOrder::kMotorola, {kBlue, kRed, kWhite, kGreen}},
                      OrientationCase{6, ByteOrder::kIntel, {kGreen, kWhite, kRed, kBlue}},
                      OrientationCase{8, ByteOrder::kIntel, {kBlue, kRed, kWhite, kGreen}},
                      // Not an orientation at all: the photo is shown as stored, as a browser does.
                      OrientationCase{9, ByteOrder::kMotorola, {kRed, kGreen, kBlue, kWhite}},
                      OrientationCase{0x0600, ByteOrder::kMotorola, {kRed, kGreen, kBlue, kWhite}}),
    [](const auto& info) {
        return std::to_string(info.param.orientation) + (info.param.byteOrder == ByteOrder::kIntel ? "_intel" : "");
    });

TEST_F(ThumbnailMakerTest, ExifBlockBehindManyOtherApp1MarkersIsFound)
{
    TestPhoto photo;
    photo.xmpMarkersBefore = 10000;
    photo.exifOrientation = 3;
    photo.quadrants = {kWhite, kBlue, kGreen, kRed};

    ExpectQuadrants(kUpright, Thumbnail(MakeJpeg(photo)).QuadrantColours());
}

// --- kinds of JPEG ----------------------------------------------------------------------------

struct KindCase {
    const char* name;
    ColourModel model;
    bool progressive;
    int width = 400;  // decoded at 1/2; 1600 x 1200 at 1/8
    int height = 300;
};

class KindTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTest, GivesThePhotosColours)
{
    TestPhoto photo;
    photo.model = GetParam().model;
    photo.progressive = GetParam().progressive;
    photo.width = GetParam().width;
    photo.height = GetParam().height;
    if (const auto* reason = WhyNotMadeHere(photo)) GTEST_SKIP() << reason;

    const auto thumbnail = Thumbnail(MakeJpeg(photo));

    EXPECT_EQ(thumbnail.width, 187);
    EXPECT_EQ(thumbnail.height, kHeight);
    ExpectQuadrants(UprightIn(GetParam().model), thumbnail.QuadrantColours());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTest,
    ::testing::Values(KindCase{"baseline", ColourModel::kRgb, false}, KindCase{"progressive", ColourModel::kRgb, true},
                      KindCase{"gray", ColourModel::kGray, false},
                      KindCase{"progressive_gray", ColourModel::kGray, true},
                      KindCase{"adobe_cmyk", ColourModel::kAdobeCmyk, false},
                      KindCase{"plain_cmyk", ColourModel::kPlainCmyk, false},
                      KindCase{"progressive_adobe_cmyk", ColourModel::kAdobeCmyk, true},
                      KindCase{"progressive_eighth", ColourModel::kRgb, true, 1600, 1200},
                      KindCase{"progressive_gray_eighth", ColourModel::kGray, true, 1600, 1200},
                      KindCase{"progressive_adobe_cmyk_eighth", ColourModel::kAdobeCmyk, true, 1600, 1200}),
    [](const auto& info) { return std::string(info.param.name); });

// --- sizes ------------------------------------------------------------------------------------

struct SizeCase {
    int width, height, orientation;
    int thumbnailWidth, thumbnailHeight;
};

class SizeTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeTest, IsTheUprightPhotoScaledToTheHeight)
{
    TestPhoto photo;
    photo.width = GetParam().width;
    photo.height = GetParam().height;
    photo.exifOrientation = GetParam().orientation;

    const auto thumbnail = Thumbnail(MakeJpeg(photo));

    EXPECT_EQ(thumbnail.width, GetParam().thumbnailWidth);
    EXPECT_EQ(thumbnail.height, GetParam().thumbnailHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeTest,
                         ::testing::Values(SizeCase{1600, 1200, 1, 187, 140},  // decoded at 1/8
                                           SizeCase{1200, 1600, 1, 105, 140}, SizeCase{1200, 1600, 6, 187, 140},
                                           // Smaller than a thumbnail: kept as it is.
                                           SizeCase{120, 90, 1, 120, 90}, SizeCase{120, 90, 8, 90, 120},
                                           SizeCase{3, 1, 1, 3, 1},
                                           // Far wider than high: still at least a pixel wide.
                                           SizeCase{1, 600, 1, 1, 140}));

// --- damaged photos ---------------------------------------------------------------------------

struct TruncatedCase {
    const char* name;
    bool progressive;
    int width, height;
    int percentKept;
};

class TruncatedTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<TruncatedCase> {};

TEST_P(TruncatedTest, StillGivesAThumbnail)
{
#ifdef _WIN32
    GTEST_SKIP() << "Wine's Windows Imaging Component decodes no photo cut short";
#endif
    TestPhoto photo;
    photo.progressive = GetParam().progressive;
    photo.width = GetParam().width;
    photo.height = GetParam().height;
    const auto whole = MakeJpeg(photo);

    // As a browser shows such a photo: what was there, the missing rest grey.
    const auto thumbnail = Thumbnail(whole.substr(0, whole.size() * std::size_t(GetParam().percentKept) / 100));

    EXPECT_EQ(thumbnail.width, 187);
    EXPECT_EQ(thumbnail.height, kHeight);
    if (!GetParam().progressive) ExpectColour(kRed, thumbnail.QuadrantColours().topLeft, "top left");
}

INSTANTIATE_TEST_SUITE_P(Truncated, TruncatedTest,
                         ::testing::Values(TruncatedCase{"baseline", false, 400, 300, 66},
                                           TruncatedCase{"progressive", true, 400, 300, 66},
                                           // Cut within the first scan, which a 1/8 scale reads alone.
                                           TruncatedCase{"progressive_eighth", true, 1600, 1200, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UndecodableCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* cause;
};

class UndecodableTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<UndecodableCase> {};

TEST_P(UndecodableTest, IsReportedWithItsCauseAndNoThumbnail)
{
    GetParam().make(PhotoPath());
    const auto before = TreeContents(folder_.Path());
    MemoryBudget budget(kBudget);
    try {
        ThumbnailMaker(kHeight, budget).Make(PhotoPath(), ThumbnailPath());
        ADD_FAILURE() << "no PhotoNotDecodable";
    } catch (const PhotoNotDecodable& error) {
        EXPECT_STREQ(error.what(), GetParam().cause);
    }
    // Neither a thumbnail nor a change to the photo.
    EXPECT_EQ(TreeContents(folder_.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Undecodable, UndecodableTest,
    ::testing::Values(
        UndecodableCase{"not_a_jpeg", [](const std::string& path) { WriteFile(path, "\x89PNG\r\n\x1a\n rest"); },
                        "Not a JPEG file"},
        UndecodableCase{"empty", [](const std::string& path) { WriteFile(path, ""); }, "Empty input file"},
        UndecodableCase{"only_the_start_marker", [](const std::string& path) { WriteFile(path, "\xff\xd8"); },
                        "JPEG datastream contains no image"},
        UndecodableCase{"missing", [](const std::string&) {}, "No such file or directory"},
#ifdef _WIN32
        // Windows opens no folder as a file.
        UndecodableCase{"folder", [](const std::string& path) { fs::create_directory(path); }, "Permission denied"}),
#else
        // Opened without waiting for a writer: the test would hang here if it did.
        UndecodableCase{"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                        "Not a regular file"},
        UndecodableCase{"folder", [](const std::string& path) { fs::create_directory(path); }, "Not a regular file"}),
#endif
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThumbnailMakerTest, UnwritableThumbnailThrowsFileErrorNamingIt)
{
    const auto photo = MakeJpeg(TestPhoto{});
    WriteFile(PhotoPath(), photo);
    const auto thumbnailPath = folder_ / "missing folder/thumbnail.jpg";
    MemoryBudget budget(kBudget);
    try {
        ThumbnailMaker(kHeight, budget).Make(PhotoPath(), thumbnailPath);
        ADD_FAILURE() << "no FileError";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find(thumbnailPath), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadFile(PhotoPath()), photo);
}

// --- memory -----------------------------------------------------------------------------------

// A progressive photo of 2400 x 2400 is held whole as coefficients (4:2:0: about 17 MB); a
// baseline one is decoded row by row in a fraction of that, but for the Windows Imaging
// Component, which holds any photo whole, decoded (17 MB too).
constexpr std::size_t kSmallBudget = std::size_t(12) << 20;

TestPhoto OverSmallBudget()
{
    TestPhoto photo;
    photo.width = 2400;
    photo.height = 2400;
#ifndef _WIN32
    photo.progressive = true;
#endif
    return photo;
}

class BudgetTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BudgetTest, PhotoGetsItsThumbnailUnderABudgetSmallerThanItsCoefficients)
{
    auto photo = OverSmallBudget();
    photo.progressive = GetParam();
    if (const auto* reason = WhyNotMadeHere(photo)) GTEST_SKIP() << reason;

    const auto thumbnail = Thumbnail(MakeJpeg(photo), kSmallBudget);

    EXPECT_EQ(thumbnail.width, kHeight);
    EXPECT_EQ(thumbnail.height, kHeight);
}

INSTANTIATE_TEST_SUITE_P(Budget, BudgetTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "progressive" : "baseline"); });

TEST_F(ThumbnailMakerTest, PhotoNeedingMoreThanTheBudgetWaitsUntilNothingElseHoldsIt)
{
    WriteFile(PhotoPath(), MakeJpeg(OverSmallBudget()));
    MemoryBudget budget(kSmallBudget);
    // What another photo's thumbnail holds.
    std::optional<MemoryReservation> other = budget.Reserve(1);
    std::atomic<bool> made = false;
    std::thread maker([&] {
        ThumbnailMaker(kHeight, budget).Make(PhotoPath(), ThumbnailPath());
        made = true;
    });
    AwaitWaitingOrHeld(budget, 1, made);
    EXPECT_FALSE(made);

    other.reset();
    maker.join();
    EXPECT_EQ(DecodeJpeg(ReadFile(ThumbnailPath())).height, kHeight);
}

// Small photos that share the budget and photos that need all of it, mixed, on pools of a
// worker or several: none waits for ever for memory another holds.
class ThumbnailPoolTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ThumbnailPoolTest, MakesEveryThumbnail)
{
    WriteFile(folder_ / "small.jpg", MakeJpeg(TestPhoto{}));
    WriteFile(folder_ / "large.jpg", MakeJpeg(OverSmallBudget()));
    const std::vector<std::string> photos = {"small", "large", "small", "small", "large", "small"};
    MemoryBudget budget(kSmallBudget);
    const ThumbnailMaker maker(kHeight, budget);
    {
        WorkerPool<std::size_t> pool(GetParam(), [&](std::size_t index) {
            maker.Make(folder_ / (photos[index] + ".jpg"), folder_ / ("thumbnail " + std::to_string(index) + ".jpg"));
        });
        for (std::size_t index = 0; index < photos.size(); ++index) pool.Add(index);
        pool.WaitForAll();
    }
    for (std::size_t index = 0; index < photos.size(); ++index)
        EXPECT_EQ(DecodeJpeg(ReadFile(folder_ / ("thumbnail " + std::to_string(index) + ".jpg"))).height, kHeight);
}

INSTANTIATE_TEST_SUITE_P(Workers, ThumbnailPoolTest, ::testing::Values(1u, 3u));

// Only the header is read of a photo refused: one of 100 megapixels and a row, made by
// writing that size into a small photo's header.
struct OverLimitCase {
    const char* name;
    bool progressive;
    bool made;  // a baseline photo, decoded row by row, needs little memory at any size
};

// The Windows Imaging Component holds any photo whole, decoded.
#ifdef _WIN32
constexpr bool kBaselineOverLimitMade = false;
#else
constexpr bool kBaselineOverLimitMade = true;
#endif

class OverLimitTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<OverLimitCase> {};

TEST_P(OverLimitTest, PhotoOfMoreThanTheMostPixelsIsRefusedWhenProgressive)
{
    TestPhoto photo;
    photo.progressive = GetParam().progressive;
    if (const auto* reason = WhyNotMadeHere(photo)) GTEST_SKIP() << reason;
    auto bytes = MakeJpeg(photo);
    // The start of frame: marker, length, precision, then height and width.
    const auto frame = bytes.find(photo.progressive ? "\xFF\xC2" : "\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    constexpr int kWidth = 12500, kHeightOverLimit = 8001;
    static_assert(std::int64_t(kWidth) * (kHeightOverLimit - 1) == ThumbnailMaker::kMostPixelsAlone);
    bytes.replace(frame + 5, 4,
                  {char(kHeightOverLimit >> 8), char(kHeightOverLimit & 0xff), char(kWidth >> 8), char(kWidth & 0xff)});

    if (GetParam().made) {
        EXPECT_EQ(Thumbnail(bytes).height, kHeight);
        return;
    }
    try {
        Thumbnail(bytes);
        ADD_FAILURE() << "no PhotoNotDecodable";
    } catch (const PhotoNotDecodable& error) {
        EXPECT_STREQ(error.what(), PhotoNotDecodable::TooLarge().what());
    }
    EXPECT_EQ(ReadFile(PhotoPath()), bytes);
    EXPECT_FALSE(fs::exists(ThumbnailPath()));
}

INSTANTIATE_TEST_SUITE_P(OverLimit, OverLimitTest,
                         ::testing::Values(OverLimitCase{"progressive", true, false},
                                           OverLimitCase{"baseline", false, kBaselineOverLimitMade}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- photos of many megapixels ----------------------------------------------------------------

// Each photo is made once per run of the tests, in a folder of its own: a photo of one colour
// per quadrant compresses to little, and is written row by row.
std::string LargePhoto(const std::string& name, const TestPhoto& photo)
{
    static const TemporaryFolder folder;
    auto path = folder / (name + ".jpg");
    if (!fs::exists(path)) WriteJpeg(photo, path);
    return path;
}

struct LargeCase {
    const char* name;
    int width, height;  // as stored
    bool progressive;
    ColourModel model = ColourModel::kRgb;
    bool fullColour = false;
    int orientation = 0;
    int thumbnailWidth = 0;
};

// Turned by a quarter clockwise, a photo of kUpright is stored like this (EXIF orientation 6).
const Quadrants kStoredForSix = {kGreen, kWhite, kRed, kBlue};

class LargePhotoTest : public ThumbnailMakerTest, public ::testing::WithParamInterface<LargeCase> {};

TEST_P(LargePhotoTest, GetsItsThumbnailUpright)
{
    const auto& large = GetParam();
#ifdef __SANITIZE_THREAD__
    // One thread decodes one photo here, so ThreadSanitizer has nothing to watch; it follows
    // every byte the library clears for a progressive photo's coefficients all the same, which
    // takes a minute for the table. The pools' tests below run the decoding on many threads.
    GTEST_SKIP() << "a large photo on a single thread gives ThreadSanitizer nothing to watch";
#endif
#ifdef __SANITIZE_ADDRESS__
    // The photos of 12 megapixels take the same ways through the decoder, the one decoded alone
    // among them; the larger ones only take longer, several seconds each under the sanitizer.
    if (std::int64_t(large.width) * large.height > 12'000'000)
        GTEST_SKIP() << "a photo larger than 12 megapixels is checked by the release build";
#endif
    TestPhoto photo;
    photo.width = large.width;
    photo.height = large.height;
    photo.progressive = large.progressive;
    photo.model = large.model;
    photo.fullColour = large.fullColour;
    photo.exifOrientation = large.orientation;
    if (large.orientation == 6) photo.quadrants = kStoredForSix;
    if (const auto* reason = WhyNotMadeHere(photo)) GTEST_SKIP() << reason;
#ifdef _WIN32
    // The 24-megapixel photo is decoded alone there already.
    if (std::int64_t(large.width) * large.height > 24'000'000)
        GTEST_SKIP() << "under Wine, making and decoding a photo of more than 24 megapixels takes seconds";
#endif
    const auto path = LargePhoto(large.name, photo);
    // The budget of a run: the photos that need more than all of it are decoded alone.
    MemoryBudget budget(kBudget);

    ThumbnailMaker(kHeight, budget).Make(path, ThumbnailPath());

    const auto thumbnail = DecodeJpeg(ReadFile(ThumbnailPath()));
    EXPECT_EQ(thumbnail.width, large.thumbnailWidth);
    EXPECT_EQ(thumbnail.height, kHeight);
    ExpectQuadrants(UprightIn(large.model), thumbnail.QuadrantColours());
}

INSTANTIATE_TEST_SUITE_P(
    Large, LargePhotoTest,
    ::testing::Values(LargeCase{"baseline_12mp", 4000, 3000, false, ColourModel::kRgb, false, 0, 187},
                      LargeCase{"progressive_12mp", 4000, 3000, true, ColourModel::kRgb, false, 0, 187},
                      LargeCase{"baseline_24mp_turned", 4000, 6000, false, ColourModel::kRgb, false, 6, 210},
                      LargeCase{"progressive_24mp_turned", 4000, 6000, true, ColourModel::kRgb, false, 6, 210},
                      LargeCase{"baseline_48mp", 8000, 6000, false, ColourModel::kRgb, false, 0, 187},
                      LargeCase{"progressive_48mp", 8000, 6000, true, ColourModel::kRgb, false, 0, 187},
                      LargeCase{"baseline_100mp", 12500, 8000, false, ColourModel::kRgb, false, 0, 219},
                      LargeCase{"progressive_100mp", 12500, 8000, true, ColourModel::kRgb, false, 0, 219},
                      // Colour as fine as brightness, twice a subsampled photo's coefficients; four components
                      // at full resolution, more still.
                      LargeCase{"progressive_full_colour_12mp", 4000, 3000, true, ColourModel::kRgb, true, 0, 187},
                      LargeCase{"progressive_adobe_cmyk_12mp", 4000, 3000, true, ColourModel::kAdobeCmyk, false, 0,
                                187},
                      LargeCase{"progressive_gray_48mp", 8000, 6000, true, ColourModel::kGray, false, 0, 187}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the same bytes every time ----------------------------------------------------------------

TEST_F(ThumbnailMakerTest, SamePhotoGivesIdenticalBytesAlsoFromThreadsAtOnce)
{
    TestPhoto photo;
    photo.exifOrientation = 6;
    WriteFile(PhotoPath(), MakeJpeg(photo));
    MemoryBudget budget(kBudget);
    const ThumbnailMaker maker(kHeight, budget);
    maker.Make(PhotoPath(), folder_ / "first.jpg");
    std::thread other([&] { maker.Make(PhotoPath(), folder_ / "second.jpg"); });
    maker.Make(PhotoPath(), folder_ / "third.jpg");
    other.join();

    const auto first = ReadFile(folder_ / "first.jpg");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(ReadFile(folder_ / "second.jpg"), first);
    EXPECT_EQ(ReadFile(folder_ / "third.jpg"), first);
}

}  // namespace
}  // namespace pictavelo::test
