#include "generator/TimeLeft.h"

#include <algorithm>
#include <string_view>

namespace pictavelo {

namespace {

using std::chrono::seconds;

// Too soon, the pace is the first few photos' alone, and the estimate leaps about.
constexpr seconds kSettling(3);

std::string Counted(long long count, std::string_view unit)
{
    auto text = std::to_string(count);
    text += ' ';
    text += unit;
    if (count != 1) text += 's';
    return text;
}

}  // namespace

void TimeLeft::Update(const WalkProgress& progress)
{
    if (progress.pass != pass_) {
        pass_ = progress.pass;
        passStarted_ = clock_.Now();
        estimate_.reset();
    }
    if (progress.pass != progress.passCount) return;
    const auto done = progress.photoNumber;
    const auto gone = clock_.Now() - passStarted_;
    if (done == 0 || gone < kSettling || progress.photoCount < done) return;
    estimate_ = std::chrono::ceil<seconds>(gone * double(progress.photoCount - done) / double(done));
}

std::string TimeLeft::Text(seconds left)
{
    using std::chrono::minutes;
    std::string text = "About ";
    // Seconds in fives, minutes whole: a finer count would change at every photo.
    const auto inFives = std::max<long long>(5, (left.count() + 4) / 5 * 5);
    const auto inMinutes = std::max<long long>(1, std::chrono::round<minutes>(left).count());
    if (inFives < 60) {
        text += Counted(inFives, "second");
    } else if (inMinutes < 60) {
        text += Counted(inMinutes, "minute");
    } else {
        text += Counted(inMinutes / 60, "hour");
        if (inMinutes % 60 != 0) {
            text += ' ';
            text += Counted(inMinutes % 60, "minute");
        }
    }
    text += " left";
    return text;
}

}  // namespace pictavelo
