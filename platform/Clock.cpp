/*
 * Provides one steady clock for the whole program, a stateless object made on the first call.
 */
#include "platform/Clock.h"

namespace pictavelo {

namespace {

class SteadyClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

const Clock& Clock::Steady()
{
    static const SteadyClock steady;
    return steady;
}

}  // namespace pictavelo
