#pragma once

#include "platform/CancelFlag.h"

// Ctrl+C at the console (SIGINT; on Windows the console's Ctrl+C and Ctrl+Break) while the
// command line makes an album: caught, it raises the run's cancel flag instead of ending the
// program where it stands, so that the run stops where the next one can complete it.
namespace pictavelo::Interrupt {

// From now on Ctrl+C raises the flag, which outlives the catching.
void Catch(CancelFlag& flag);
// Ctrl+C ends the program again, as before Catch.
void Release();
// Waits until Ctrl+C has been caught; a test holds a run at a photo with it.
void WaitUntilCaught();

}  // namespace pictavelo::Interrupt
