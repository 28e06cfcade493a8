#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Waiting for what the event loop brings about, with the loop running freely. Qt Test's own
// waits (qWait, qWaitFor, the QTRY_ macros) sleep 10 ms between passes of the loop; Qt
// WebEngine does its browser-side work in this loop, a little each pass, so under them a
// page takes seconds to load instead of a tenth of one.
namespace pictavelo::test::EventLoop {

constexpr std::chrono::milliseconds kPatience{60000};
// The same for Qt Test's waits, which count milliseconds.
constexpr int kPatienceMs = int(kPatience.count());

// Runs the event loop until done() holds, looking each time the loop has handled what was
// there; false when it does not hold within patience. done() only looks: it must not run
// the event loop itself.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = kPatience);

// Hands read a continuation and runs the event loop until it has been called; gives the
// value it was called with, or nothing when it was not called within kPatience.
template <typename Value, typename Read>
std::optional<Value> Answer(Read read)
{
    // The continuation may come after the wait gave up, so the value may not live in this frame.
    auto answer = std::make_shared<std::optional<Value>>();
    read([answer](Value value) { *answer = std::move(value); });
    if (!RunUntil([&] { return answer->has_value(); })) return std::nullopt;
    return *answer;
}

}  // namespace pictavelo::test::EventLoop
