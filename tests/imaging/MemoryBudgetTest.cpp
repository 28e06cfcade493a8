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
    std::atomic<int> order = 0;
    std::atomic<int> largeTurn = 0;
    std::atomic<int> smallTurn = 0;
    std::thread large([&] {
        const auto reservation = budget.Reserve(60);
        largeTurn = ++order;
    });
    AwaitWaiting(budget, 1);
    std::thread small([&] {
        const auto reservation = budget.Reserve(10);
        smallTurn = ++order;
    });
    // 10 would fit beside the first 60, yet it waits behind the large one.
    AwaitWaiting(budget, 2);
    EXPECT_EQ(order, 0);

    first.reset();
    large.join();
    small.join();
    EXPECT_EQ(largeTurn, 1);
    EXPECT_EQ(smallTurn, 2);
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
