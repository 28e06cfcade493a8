/*
 * Gives reserved bytes back to their budget once, despite moves.
 */
#include "imaging/MemoryReservation.h"

#include <utility>

#include "imaging/MemoryBudget.h"

namespace pictavelo {

MemoryReservation::~MemoryReservation()
{
    if (budget_ != nullptr) budget_->GiveBack(bytes_);
}

// Emptying other.budget_ keeps its destructor from giving back too.
MemoryReservation::MemoryReservation(MemoryReservation&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(other.bytes_)
{
}

}  // namespace pictavelo
