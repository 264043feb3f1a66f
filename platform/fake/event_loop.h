#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include "platform/event_loop.h"
#include "platform/fake/clock.h"

namespace platform::fake {

// An event loop for tests: counts its passes and runs, on each pass, the
// handlers that the test (or the fake desktop, for posted window messages)
// queued for it, so a test can make an event arrive in the middle of a
// routine. With a clock, handlers can also be timed, and a wait for an event
// moves the clock on instead of blocking.
class EventLoop : public platform::EventLoop {
  public:
    using duration = std::chrono::steady_clock::duration;

    EventLoop() = default;
    explicit EventLoop(Clock& clock) : clock_(&clock) {}

    void ProcessPendingEvents() override;

    // Returns at once when a handler is pending. Otherwise moves the clock to
    // the first timed handler due within the timeout, making it pending, or
    // else by the whole timeout. Without a clock it returns at once.
    void WaitForEvent(std::chrono::milliseconds timeout) override;

    int passes() const { return passes_; }
    int waits() const { return waits_; }

    // Queues a handler that runs once, on the next pass.
    void Post(std::function<void()> handler);

    // Queues a handler that becomes pending once the clock has moved `delay`
    // on from now. Needs a clock.
    void PostAfter(duration delay, std::function<void()> handler);

  private:
    void MakeDueHandlersPending();

    Clock* clock_ = nullptr;
    int passes_ = 0;
    int waits_ = 0;
    std::vector<std::function<void()>> pending_;
    std::multimap<duration, std::function<void()>> timed_;
};

}  // namespace platform::fake
