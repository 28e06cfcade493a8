/*
 * Checks the estimate of the time a run still needs and the words it is shown in. Each estimate
 * case replays progress reports against a clock moved by hand, so the results don't depend on the
 * machine's speed. The wording is tested apart from that, through a function that takes just a
 * duration.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "generator/TimeLeft.h"
#include "support/ManualClock.h"

namespace pictavelo::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

// A report of the run of four walks over a hundred photos.
WalkProgress At(int pass, std::size_t photoNumber)
{
    return {.pass = pass, .passCount = 4, .photoNumber = photoNumber, .photoCount = pass == 1 ? 0u : 100u};
}

struct EstimateCase {
    const char* name;
    std::vector<std::pair<seconds, WalkProgress>> reports;  // each after the clock moved on by so much
    std::optional<seconds> estimate;
};

class TimeLeftEstimate : public testing::TestWithParam<EstimateCase> {};

TEST_P(TimeLeftEstimate, ComesFromThePaceOfTheLastWalk)
{
    ManualClock clock;
    TimeLeft timeLeft(clock);
    for (const auto& [after, report] : GetParam().reports) {
        // The clock moves before the report is handed over, so a report counts as made at the end
        // of its step. The estimate is then asked for at the moment of the last report.
        clock.Advance(after);
        timeLeft.Update(report);
    }
    EXPECT_EQ(timeLeft.Estimate(), GetParam().estimate);
}

// The pace is that of the last walk alone, counted from its first report. 20 photos in 10 seconds
// leave 80 at half a second each, 40 seconds. 30 in 10 leave 70, or 23.3 seconds, rounded up to
// 24. After the stall, 51 photos took 100 seconds, so the other 49 need 96.1, rounded up to 97.
const EstimateCase kEstimates[] = {
    {"TwentyDoneInTenSeconds", {{0s, At(4, 0)}, {10s, At(4, 20)}}, 40s},
    {"TheWalksBeforeCountForNothing", {{0s, At(3, 0)}, {50s, At(3, 99)}, {1s, At(4, 0)}, {10s, At(4, 20)}}, 40s},
    {"NoneBeforeTheLastWalk", {{0s, At(2, 0)}, {10s, At(2, 50)}}, std::nullopt},
    {"NoneBeforeAPhotoIsDone", {{0s, At(4, 0)}, {10s, At(4, 0)}}, std::nullopt},
    {"NoneInTheFirstSeconds", {{0s, At(4, 0)}, {2s, At(4, 20)}}, std::nullopt},
    {"TheRestRoundedUp", {{0s, At(4, 0)}, {10s, At(4, 30)}}, 24s},
    {"AStallShowsAtTheNextPhoto", {{0s, At(4, 0)}, {10s, At(4, 50)}, {90s, At(4, 51)}}, 97s},
};

INSTANTIATE_TEST_SUITE_P(Reports, TimeLeftEstimate, testing::ValuesIn(kEstimates),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    seconds left;
    const char* text;
};

class TimeLeftText : public testing::TestWithParam<TextCase> {};

TEST_P(TimeLeftText, SaysItAsAPersonWould) { EXPECT_EQ(TimeLeft::Text(GetParam().left), GetParam().text); }

// Seconds go up to the next five, with five as the least: 11 gives 15, and 56 gives 60, which is
// said as a minute. From there the nearest minute counts, so 89 seconds are one minute and 90 are
// two. A full hour leaves its minutes out.
INSTANTIATE_TEST_SUITE_P(Durations, TimeLeftText,
                         testing::Values(TextCase{0s, "About 5 seconds left"}, TextCase{11s, "About 15 seconds left"},
                                         TextCase{56s, "About 1 minute left"}, TextCase{89s, "About 1 minute left"},
                                         TextCase{90s, "About 2 minutes left"}, TextCase{3600s, "About 1 hour left"},
                                         TextCase{2 * 3600s + 5 * 60s, "About 2 hours 5 minutes left"}));

}  // namespace
}  // namespace pictavelo::test
