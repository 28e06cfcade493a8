/*
 * Holds the reporting thread inside Report until another thread lets it go on. One mutex guards
 * the counters and flags, and one condition variable serves both directions: the worker tells the
 * test that it is held, and the test tells the worker that it may go on.
 */
#include "ScriptedProgress.h"

namespace pictavelo::test {

ScriptedProgress::~ScriptedProgress() { Open(); }

void ScriptedProgress::HoldAt(int pass, int photo)
{
    {
        const std::lock_guard lock(mutex_);
        holdPass_ = pass;
        holdPhoto_ = photo;
        // Clearing held_ is what releases a worker that waits in Report.
        held_ = false;
    }
    changed_.notify_all();
}

void ScriptedProgress::Open() { HoldAt(0, 0); }

bool ScriptedProgress::WaitUntilHeld(std::chrono::seconds timeout)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return held_; });
}

bool ScriptedProgress::Held() const
{
    const std::lock_guard lock(mutex_);
    return held_;
}

std::string ScriptedProgress::HeldText() const
{
    const std::lock_guard lock(mutex_);
    return heldText_;
}

bool ScriptedProgress::Hidden() const
{
    const std::lock_guard lock(mutex_);
    return hidden_;
}

void ScriptedProgress::ShowProgressDisplay()
{
    if (raise_) raise_();
}

void ScriptedProgress::Report(const WalkProgress& progress)
{
    std::unique_lock lock(mutex_);
    // A new pass number starts the count again, so photos are counted within their pass.
    if (progress.pass != pass_) {
        pass_ = progress.pass;
        photosInPass_ = 0;
    }
    ++photosInPass_;
    if (pass_ != holdPass_ || photosInPass_ != holdPhoto_) return;
    held_ = true;
    heldText_ = progress.text;
    changed_.notify_all();
    // The wait gives up the mutex while it sleeps; otherwise HoldAt could never clear held_.
    changed_.wait(lock, [this] { return !held_; });
}

void ScriptedProgress::HideProgressDisplay()
{
    const std::lock_guard lock(mutex_);
    hidden_ = true;
}

}  // namespace pictavelo::test
