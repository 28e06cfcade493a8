#pragma once

#include <atomic>
#include <chrono>

#include "platform/Clock.h"

namespace pictavelo::test {

// A clock that stands still until the test moves it on; read on any thread.
class ManualClock final : public Clock {
public:
    TimePoint Now() const override { return now_.load(); }
    void Advance(std::chrono::steady_clock::duration by) { now_.store(now_.load() + by); }

private:
    std::atomic<TimePoint> now_{TimePoint{}};
};

}  // namespace pictavelo::test
