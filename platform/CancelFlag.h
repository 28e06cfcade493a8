#pragma once

#include <atomic>

namespace pictavelo {

// A request to stop a run part-way, raised on any thread (a Cancel button, Ctrl+C) and looked
// at by the run between photos. Lock-free, so that a signal handler may raise it.
class CancelFlag {
public:
    void Raise() noexcept { raised_.store(true); }
    void Lower() noexcept { raised_.store(false); }
    bool Raised() const noexcept { return raised_.load(); }

    // A flag no one can raise, for runs that can't be stopped.
    static const CancelFlag& Never()
    {
        static const CancelFlag never;
        return never;
    }

private:
    static_assert(std::atomic<bool>::is_always_lock_free);
    std::atomic<bool> raised_{false};
};

}  // namespace pictavelo
