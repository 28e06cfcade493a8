#pragma once

#include <chrono>

#include "generator/ProgressReporter.h"

namespace pictavelo {

// A progress line on standard error while it is a terminal, redrawn a few times a second.
class ConsoleProgress : public ProgressReporter {
public:
    ConsoleProgress();

    void ShowProgressDisplay() override {}
    void Report(const WalkProgress& progress) override;
    void HideProgressDisplay() override;

private:
    bool onTerminal_;
    bool lineShown_ = false;
    std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace pictavelo
