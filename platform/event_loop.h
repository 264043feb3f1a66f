#pragma once

#include <chrono>
#include <cstddef>

namespace platform {

// The program's event loop, as seen by routines that let pending events run
// while they work. Event handlers of the main window may run inside a call.
class EventLoop {
  public:
    virtual ~EventLoop() = default;

    // One pass over the event queue: handles every event that is waiting,
    // then returns without waiting for more.
    virtual void ProcessPendingEvents() = 0;

    // `passes` passes over the event queue, one after another.
    virtual void ProcessPendingEventsRepeatedly(std::size_t passes) {
        for (std::size_t pass = 0; pass < passes; ++pass) {
            ProcessPendingEvents();
        }
    }

    // Blocks until an event is waiting or the timeout has passed, without
    // handling the event, so a wait costs no processor time.
    virtual void WaitForEvent(std::chrono::milliseconds timeout) = 0;
};

}  // namespace platform
