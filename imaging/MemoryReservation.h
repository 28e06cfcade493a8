#pragma once

#include <cstddef>

namespace pictavelo {

class MemoryBudget;

// Bytes taken from a MemoryBudget, given back when the reservation ends.
class MemoryReservation {
public:
    MemoryReservation(MemoryBudget& budget, std::size_t bytes) : budget_(&budget), bytes_(bytes) {}
    ~MemoryReservation();
    MemoryReservation(MemoryReservation&& other) noexcept;
    MemoryReservation& operator=(MemoryReservation&&) = delete;
    MemoryReservation(const MemoryReservation&) = delete;
    MemoryReservation& operator=(const MemoryReservation&) = delete;

    std::size_t Bytes() const { return bytes_; }

private:
    MemoryBudget* budget_;  // null once moved from
    std::size_t bytes_;
};

}  // namespace pictavelo
