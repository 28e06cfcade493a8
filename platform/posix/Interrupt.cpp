#include "platform/Interrupt.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace pictavelo::Interrupt {

namespace {

std::atomic<CancelFlag*> caughtFor{nullptr};
// The handler writes a byte for each Ctrl+C, which a waiter reads: the one way a signal
// handler may wake a thread.
int caughtPipe[2] = {-1, -1};
struct sigaction before {};

void OnInterrupt(int)
{
    const int savedErrno = errno;
    if (auto* flag = caughtFor.load()) flag->Raise();
    const char byte = 0;
    // A full pipe already wakes the waiter.
    [[maybe_unused]] const auto written = ::write(caughtPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

void Catch(CancelFlag& flag)
{
    static_assert(std::atomic<CancelFlag*>::is_always_lock_free);
    if (caughtPipe[0] < 0 && ::pipe2(caughtPipe, O_CLOEXEC) == 0)
        ::fcntl(caughtPipe[1], F_SETFL, ::fcntl(caughtPipe[1], F_GETFL) | O_NONBLOCK);
    caughtFor.store(&flag);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    ::sigemptyset(&action.sa_mask);
    // A read from the terminal or a file goes on after the handler.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &before);
}

void Release()
{
    ::sigaction(SIGINT, &before, nullptr);
    caughtFor.store(nullptr);
}

void WaitUntilCaught()
{
    for (char byte = 0;;) {
        const auto read = ::read(caughtPipe[0], &byte, 1);
        if (read == 1 || (read < 0 && errno != EINTR)) return;
    }
}

}  // namespace pictavelo::Interrupt
