#pragma once

#include <thread>

#include "imaging/MemoryBudget.h"

namespace pictavelo::test {

// Waits until the budget has that many reservations waiting: each is then held inside Reserve,
// whatever the machine's speed.
inline void AwaitWaiting(const MemoryBudget& budget, int count)
{
    while (budget.Waiting() != count) std::this_thread::yield();
}

}  // namespace pictavelo::test
