#include "platform/Interrupt.h"

#include <atomic>

#include <windows.h>

namespace pictavelo::Interrupt {

namespace {

std::atomic<CancelFlag*> caughtFor{nullptr};
HANDLE caught = nullptr;  // set, and left set, once Ctrl+C has been caught

// Windows calls it on a thread of its own.
BOOL WINAPI OnControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    if (auto* flag = caughtFor.load()) flag->Raise();
    ::SetEvent(caught);
    return TRUE;
}

}  // namespace

void Catch(CancelFlag& flag)
{
    if (!caught) caught = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    caughtFor.store(&flag);
    ::SetConsoleCtrlHandler(OnControl, TRUE);
}

void Release()
{
    ::SetConsoleCtrlHandler(OnControl, FALSE);
    caughtFor.store(nullptr);
}

void WaitUntilCaught() { ::WaitForSingleObject(caught, INFINITE); }

}  // namespace pictavelo::Interrupt
