#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "generator/ProgressReporter.h"
#include "platform/Clock.h"

namespace pictavelo {

// How long a run of Create Album has left, from the pace of its last walk so far: that walk
// copies the photos and writes their pages, and takes nearly all of the run's time. The walks
// before it only read what the first one found, so their pace tells nothing of the rest.
class TimeLeft {
public:
    explicit TimeLeft(const Clock& clock) : clock_(clock) {}

    // Told of every report of the run, as it comes.
    void Update(const WalkProgress& progress);
    // Nothing until the pace can be told: a photo done and a few seconds gone in the last walk.
    std::optional<std::chrono::seconds> Estimate() const { return estimate_; }

    // "About 3 minutes left", as a person would say it.
    static std::string Text(std::chrono::seconds left);

private:
    const Clock& clock_;
    int pass_ = 0;
    Clock::TimePoint passStarted_{};
    std::optional<std::chrono::seconds> estimate_;
};

}  // namespace pictavelo
