/*
 * Collects failures under one mutex in a map ordered by sequence, so readers get them sorted
 * without a sort of their own.
 */
#include "generator/PhotoMisses.h"

#include <utility>

namespace pictavelo {

void PhotoMisses::Add(std::size_t sequence, Miss miss)
{
    std::lock_guard lock(mutex_);
    // A second miss of the same sequence replaces the first.
    misses_[sequence] = std::move(miss);
}

bool PhotoMisses::Has(std::size_t sequence) const
{
    std::lock_guard lock(mutex_);
    return misses_.contains(sequence);
}

std::vector<PhotoMisses::Miss> PhotoMisses::InWalkOrder() const
{
    std::lock_guard lock(mutex_);
    std::vector<Miss> misses;
    misses.reserve(misses_.size());
    for (const auto& [sequence, miss] : misses_) misses.push_back(miss);
    return misses;
}

}  // namespace pictavelo
