/*
 * Draws a run's progress as a single line on standard error, overwritten in place, and ties Ctrl+C
 * to the cancel flag from ShowProgressDisplay until HideProgressDisplay or destruction.
 */
#include "cli/ConsoleProgress.h"

#include <cstdio>
#include <iostream>

#include "platform/Console.h"
#include "platform/Interrupt.h"

namespace pictavelo {

ConsoleProgress::ConsoleProgress(CancelFlag& cancel, std::optional<Photo> holdAt)
    : cancel_(cancel), holdAt_(holdAt), onTerminal_(Console::ErrorIsConsole())
{
}

ConsoleProgress::~ConsoleProgress()
{
    if (catching_) Interrupt::Release();
}

// Before, Ctrl+C ends the program as usual: the question and the checks write nothing.
void ConsoleProgress::ShowProgressDisplay()
{
    Interrupt::Catch(cancel_);
    catching_ = true;
}

void ConsoleProgress::Report(const WalkProgress& progress)
{
    // photoNumber + 1 is compared because holdAt counts from 1: photo 3 is held at the report with
    // photoNumber 2. This works with standard error redirected too.
    if (holdAt_ && progress.pass == holdAt_->pass && progress.photoNumber + 1 == holdAt_->photo) {
        std::cout << "held" << std::endl;
        Interrupt::WaitUntilCaught();
    }
    if (!onTerminal_) return;
    const auto now = std::chrono::steady_clock::now();
    // The first report draws at once; later ones within 100 ms of the last drawing are dropped.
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
    Interrupt::Release();
    catching_ = false;
}

}  // namespace pictavelo
