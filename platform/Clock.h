#pragma once

#include <chrono>

namespace pictavelo {

// The time as a run measures its own pace; tests put a clock of their own in its place.
class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;

    // The system's steady clock.
    static const Clock& Steady();
};

}  // namespace pictavelo
