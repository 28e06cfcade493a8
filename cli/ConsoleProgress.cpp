#include "cli/ConsoleProgress.h"

#include <cstdio>

#include "platform/Console.h"

namespace pictavelo {

ConsoleProgress::ConsoleProgress() : onTerminal_(Console::ErrorIsConsole()) {}

void ConsoleProgress::Report(const WalkProgress& progress)
{
    if (!onTerminal_) return;
    const auto now = std::chrono::steady_clock::now();
    if (lineShown_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    lineShown_ = true;
    if (progress.photoCount == 0)
        std::fprintf(stderr, "\r\033[KPass %d: %zu photos", progress.pass, progress.photoNumber);
    else
        std::fprintf(stderr, "\r\033[KPass %d: %zu of %zu photos", progress.pass, progress.photoNumber,
                     progress.photoCount);
    std::fflush(stderr);
}

void ConsoleProgress::HideProgressDisplay()
{
    if (lineShown_) std::fputs("\r\033[K", stderr);
    lineShown_ = false;
}

}  // namespace pictavelo
