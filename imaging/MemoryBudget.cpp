/*
 * Shares a fixed number of bytes among threads, in ticket order, blocking each until its share
 * fits.
 */
#include "imaging/MemoryBudget.h"

#include <algorithm>

namespace pictavelo {

MemoryReservation MemoryBudget::Reserve(std::size_t bytes)
{
    // With a total of 100, asking for 150 takes 100; uncapped, it would wait for ever.
    const auto taken = std::min(bytes, total_);
    std::unique_lock lock(mutex_);
    const auto ticket = nextTicket_++;
    changed_.wait(lock, [&] { return served_ == ticket && used_ + taken <= total_; });
    used_ += taken;
    ++served_;
    // The next in line may fit beside this one.
    changed_.notify_all();
    return MemoryReservation(*this, taken);
}

int MemoryBudget::Waiting() const
{
    const std::lock_guard lock(mutex_);
    return static_cast<int>(nextTicket_ - served_);
}

void MemoryBudget::GiveBack(std::size_t bytes)
{
    {
        const std::lock_guard lock(mutex_);
        used_ -= bytes;
    }
    // Wakes all, as notify_one might pick a thread whose turn has not come.
    changed_.notify_all();
}

}  // namespace pictavelo
