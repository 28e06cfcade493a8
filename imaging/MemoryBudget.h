#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "imaging/MemoryReservation.h"

namespace pictavelo {

// The bytes that the thumbnail makers of a run may use together, so that the run's peak
// memory stays bounded however many threads decode and however large the photos are.
// Reservations are granted in the order they were asked for: a large photo is not passed
// over for ever by the small ones behind it. One that exceeds the whole budget waits until
// nothing else is held and then takes all of it, so what is held at once is never more than
// the larger of the budget and that one reservation. A thread must never wait for a
// reservation while it holds another: the one before it in line might wait for its memory.
class MemoryBudget {
public:
    explicit MemoryBudget(std::size_t bytes) : total_(bytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    std::size_t Total() const { return total_; }

    // Waits until the bytes are free and takes them; bytes beyond the whole budget take all of it.
    MemoryReservation Reserve(std::size_t bytes);

    // How many reservations wait for memory now.
    int Waiting() const;

private:
    friend class MemoryReservation;
    void GiveBack(std::size_t bytes);

    const std::size_t total_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t used_ = 0;
    std::uint64_t nextTicket_ = 0;  // handed to the next reservation asked for
    std::uint64_t served_ = 0;      // the ticket whose turn it is
};

}  // namespace pictavelo
