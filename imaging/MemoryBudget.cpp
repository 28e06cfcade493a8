#include "imaging/MemoryBudget.h"

namespace pictavelo {

std::optional<MemoryReservation> MemoryBudget::Reserve(std::size_t bytes)
{
    if (bytes > total_) return std::nullopt;
    std::unique_lock lock(mutex_);
    const auto ticket = nextTicket_++;
    changed_.wait(lock, [&] { return served_ == ticket && used_ + bytes <= total_; });
    used_ += bytes;
    ++served_;
    // The next in line may fit beside this one.
    changed_.notify_all();
    return MemoryReservation(*this, bytes);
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
    changed_.notify_all();
}

}  // namespace pictavelo
