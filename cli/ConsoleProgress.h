#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "generator/ProgressReporter.h"
#include "platform/CancelFlag.h"

namespace pictavelo {

// A progress line on standard error while it is a terminal, redrawn a few times a second.
// While it is shown, Ctrl+C raises the run's cancel flag: the run stops after the photo at
// hand, as the window's Cancel does.
class ConsoleProgress : public ProgressReporter {
public:
    // A photo of a pass, both counted from 1.
    struct Photo {
        int pass;
        std::size_t photo;
    };

    // holdAt: for tests, the photo at which the run says "held" on standard output and waits
    // for Ctrl+C.
    explicit ConsoleProgress(CancelFlag& cancel, std::optional<Photo> holdAt = std::nullopt);
    ~ConsoleProgress() override;

    void ShowProgressDisplay() override;
    void Report(const WalkProgress& progress) override;
    void HideProgressDisplay() override;

private:
    CancelFlag& cancel_;
    const std::optional<Photo> holdAt_;
    bool onTerminal_;
    bool catching_ = false;
    bool lineShown_ = false;
    std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace pictavelo
