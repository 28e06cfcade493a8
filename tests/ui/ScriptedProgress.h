#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

#include "generator/ProgressReporter.h"

namespace pictavelo::test {

// Create Album's progress as its worker reports it, scripted by the test: it holds the
// worker at a photo until the test lets it go on, so that a test looks at the window in
// the middle of a run for as long as it likes, whatever the machine's speed; or it throws
// where the command catches nothing.
class ScriptedProgress final : public ProgressReporter {
public:
    // Lets a held worker go on: no test leaves a worker waiting.
    ~ScriptedProgress() override;

    // The worker stops when it reports the photo'th photo of the pass (both counting from
    // 1); a worker held elsewhere goes on to there.
    void HoldAt(int pass, int photo);
    // No more holding; a held worker goes on.
    void Open();
    // Blocks this thread, without running its event loop, until the worker is held; false
    // when it is not held within the timeout.
    bool WaitUntilHeld(std::chrono::seconds timeout = std::chrono::seconds(60));
    bool Held() const;
    // The text of the report the worker is held at.
    std::string HeldText() const;
    // ShowProgressDisplay calls raise, which throws.
    void ThrowAtStart(std::function<void()> raise) { raise_ = std::move(raise); }
    // True once the command has hidden the progress display.
    bool Hidden() const;

    void ShowProgressDisplay() override;
    void Report(const WalkProgress& progress) override;
    void HideProgressDisplay() override;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int holdPass_ = 0;  // 0: hold nowhere
    int holdPhoto_ = 0;
    int pass_ = 0;
    int photosInPass_ = 0;
    bool held_ = false;
    std::string heldText_;
    bool hidden_ = false;
    std::function<void()> raise_;
};

}  // namespace pictavelo::test
