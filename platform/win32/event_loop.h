#pragma once

#include "platform/event_loop.h"

namespace platform::win32 {

// The calling thread's message queue as the program's event loop.
class EventLoop : public platform::EventLoop {
  public:
    // Translates and dispatches every message waiting in the queue. A quit
    // message ends the pass and is put back, so the thread's main loop still
    // sees it.
    void ProcessPendingEvents() override;

    // Sleeps until a message arrives in the queue (or is already waiting
    // there) or the timeout has passed.
    void WaitForEvent(std::chrono::milliseconds timeout) override;
};

}  // namespace platform::win32
