#pragma once

#include <chrono>

namespace platform {

// The program's event loop, as seen by routines that let pending events run
// while they work. Event handlers of the main window may run inside a call.
class EventLoop {
  public:
    virtual ~EventLoop() = default;

    // One pass over the event queue: handles every event that is waiting,
    // then returns without waiting for more.
    virtual void ProcessPendingEvents() = 0;

    // Blocks until an event is waiting or the timeout has passed, without
    // handling the event, so a wait costs no processor time.
    virtual void WaitForEvent(std::chrono::milliseconds timeout) = 0;
};

}  // namespace platform
