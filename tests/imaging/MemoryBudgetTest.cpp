#include "imaging/MemoryBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

namespace pictavelo {
namespace {

// Waits until the budget has that many reservations waiting: each is then held inside Reserve,
// whatever the machine's speed.
void AwaitWaiting(const MemoryBudget& budget, int count)
{
    while (budget.Waiting() != count) std::this_thread::yield();
}

TEST(MemoryBudgetTest, ReservationsThatTogetherExceedItTakeTurns)
{
    MemoryBudget budget(100);
    std::optional<MemoryReservation> first = budget.Reserve(60);
    ASSERT_TRUE(first);
    std::atomic<bool> secondHeld = false;
    std::thread second([&] {
        const auto reservation = budget.Reserve(60);
        secondHeld = reservation.has_value();
    });
    AwaitWaiting(budget, 1);
    EXPECT_FALSE(secondHeld);

    first.reset();
    second.join();
    EXPECT_TRUE(secondHeld);
    // Both gave their bytes back.
    EXPECT_TRUE(budget.Reserve(100));
}

TEST(MemoryBudgetTest, SmallReservationDoesNotPassALargeOneWaitingBeforeIt)
{
    MemoryBudget budget(100);
    std::optional<MemoryReservation> first = budget.Reserve(60);
    std::atomic<bool> largeHeld = false;
    std::atomic<bool> smallHeld = false;
    std::thread large([&] {
        const auto reservation = budget.Reserve(60);
        largeHeld = true;
    });
    AwaitWaiting(budget, 1);
    std::thread small([&] {
        const auto reservation = budget.Reserve(10);
        smallHeld = true;
    });
    // 10 would fit beside the first 60, yet it waits behind the large one: it ends up waiting
    // too, or, wrongly, holds its bytes.
    while (budget.Waiting() != 2 && !smallHeld) std::this_thread::yield();
    EXPECT_FALSE(smallHeld);
    EXPECT_FALSE(largeHeld);

    first.reset();
    large.join();
    small.join();
    EXPECT_TRUE(budget.Reserve(100));
}

TEST(MemoryBudgetTest, ReservationLargerThanTheWholeBudgetFailsAtOnce)
{
    MemoryBudget budget(100);
    const auto held = budget.Reserve(50);
    EXPECT_FALSE(budget.Reserve(101));
    EXPECT_EQ(budget.Waiting(), 0);
}

}  // namespace
}  // namespace pictavelo
