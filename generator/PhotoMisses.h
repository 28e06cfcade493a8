#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pictavelo {

// The photos that the makers of a run's thumbnails or copies could make nothing of, each with
// why, by walk sequence. Several threads may add at once.
class PhotoMisses {
public:
    struct Miss {
        std::string photo;
        std::string cause;
    };

    void Add(std::size_t sequence, Miss miss);
    bool Has(std::size_t sequence) const;
    // In walk order, whatever order they were added in.
    std::vector<Miss> InWalkOrder() const;

private:
    mutable std::mutex mutex_;
    std::map<std::size_t, Miss> misses_;
};

}  // namespace pictavelo
