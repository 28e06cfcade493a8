/*
 * Checks how threads share a memory budget of 100 bytes: who waits, in which order they are
 * served, and what a request above the whole budget gets. The main thread takes reservations
 * first, then starts threads whose requests must block, and sees through atomic flags whether they
 * got through. Before it checks a flag it waits until the other thread is known to be waiting,
 * since otherwise the flag could be unset just because that thread had not run yet. Reservations
 * are released before the threads are joined, or the join would not end.
 */
#include "imaging/MemoryBudget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "tests/imaging/AwaitWaiting.h"

namespace pictavelo {
namespace {

using test::AwaitWaiting;
using test::AwaitWaitingOrHeld;

TEST(MemoryBudgetTest, ReservationsThatTogetherExceedItTakeTurns)
{
    MemoryBudget budget(100);
    // Held in an optional so that reset can end the reservation, and give its bytes back, in the
    // middle of the test.
    std::optional<MemoryReservation> first = budget.Reserve(60);
    ASSERT_TRUE(first);
    std::atomic<bool> secondHeld = false;
    std::thread second([&] {
        const auto reservation = budget.Reserve(60);
        secondHeld = reservation.Bytes() == 60;
    });
    AwaitWaiting(budget, 1);
    EXPECT_FALSE(secondHeld);

    // 60 and 60 exceed 100, so the second request gets through once these bytes are back.
    first.reset();
    second.join();
    EXPECT_TRUE(secondHeld);
    // Both gave their bytes back.
    EXPECT_EQ(budget.Reserve(100).Bytes(), 100u);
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
    // Makes sure that the large request is queued before the small one is made; the order of the
    // two is what is tested.
    AwaitWaiting(budget, 1);
    std::thread small([&] {
        const auto reservation = budget.Reserve(10);
        smallHeld = true;
    });
    // 10 would fit beside the first 60, yet it waits behind the large one: it ends up waiting
    // too, or, wrongly, holds its bytes.
    AwaitWaitingOrHeld(budget, 2, smallHeld);
    EXPECT_FALSE(smallHeld);
    EXPECT_FALSE(largeHeld);

    first.reset();
    large.join();
    small.join();
    // Gets through at once if both threads gave back their bytes; a byte still held would make it
    // wait.
    EXPECT_EQ(budget.Reserve(100).Bytes(), 100u);
}

TEST(MemoryBudgetTest, ReservationLargerThanTheWholeBudgetWaitsUntilNothingElseIsHeld)
{
    MemoryBudget budget(100);
    std::optional<MemoryReservation> first = budget.Reserve(30);
    std::optional<MemoryReservation> second = budget.Reserve(30);
    std::atomic<bool> largeHeld = false;
    std::thread large([&] {
        const auto reservation = budget.Reserve(250);
        largeHeld = true;
    });
    AwaitWaitingOrHeld(budget, 1, largeHeld);
    EXPECT_FALSE(largeHeld);

    // Leaves 30 bytes held. The request for 250 must wait until the budget is wholly free, not
    // just until some of it is.
    first.reset();
    // Still waiting for the second.
    EXPECT_EQ(budget.Waiting(), 1);
    EXPECT_FALSE(largeHeld);
    second.reset();
    large.join();
    EXPECT_TRUE(largeHeld);
    EXPECT_EQ(budget.Reserve(100).Bytes(), 100u);
}

TEST(MemoryBudgetTest, ReservationLargerThanTheWholeBudgetHoldsAllOfIt)
{
    MemoryBudget budget(100);
    // Nothing else is held: taken at once, by a thread that waits for no one else.
    std::optional<MemoryReservation> large = budget.Reserve(250);
    // 250 is cut to the budget's 100, so that later sums of held bytes stay within it.
    EXPECT_EQ(large->Bytes(), 100u);
    std::atomic<bool> smallHeld = false;
    std::thread small([&] {
        const auto reservation = budget.Reserve(1);
        smallHeld = true;
    });
    // With the whole budget held, even a single byte has to wait.
    AwaitWaitingOrHeld(budget, 1, smallHeld);
    EXPECT_FALSE(smallHeld);

    large.reset();
    small.join();
    EXPECT_TRUE(smallHeld);
}

}  // namespace
}  // namespace pictavelo
