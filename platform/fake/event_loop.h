#pragma once

#include <functional>
#include <vector>

#include "platform/event_loop.h"

namespace platform::fake {

// An event loop for tests: counts its passes and runs, on each pass, the
// handlers that the test queued for it, so a test can make an event arrive in
// the middle of a routine.
class EventLoop : public platform::EventLoop {
public:
    void ProcessPendingEvents() override;

    int passes() const { return passes_; }

    // Queues a handler that runs once, on the next pass.
    void Post(std::function<void()> handler);

private:
    int passes_ = 0;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform::fake
