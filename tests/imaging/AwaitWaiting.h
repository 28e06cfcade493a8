#pragma once

#include <atomic>
#include <thread>

#include "imaging/MemoryBudget.h"

namespace pictavelo::test {

// Waits until the budget has that many reservations waiting: each is then held inside Reserve,
// whatever the machine's speed.
inline void AwaitWaiting(const MemoryBudget& budget, int count)
{
    while (budget.Waiting() != count) std::this_thread::yield();
}

// The same, for a thread that might wrongly not wait: it sets held once past Reserve, which
// ends the wait too, so the test fails rather than hangs.
inline void AwaitWaitingOrHeld(const MemoryBudget& budget, int count, const std::atomic<bool>& held)
{
    while (budget.Waiting() != count && !held) std::this_thread::yield();
}

}  // namespace pictavelo::test
