#pragma once

#include <chrono>
#include <thread>

#include "platform/event_loop.h"

namespace platform {

// An event loop with nothing to deliver: for a command-line run, a benchmark,
// or drawing that no other event may interrupt. A pass handles nothing; a
// wait only lets the time go by.
class NoEvents : public EventLoop {
  public:
    void ProcessPendingEvents() override {}
    void WaitForEvent(std::chrono::milliseconds timeout) override {
        std::this_thread::sleep_for(timeout);
    }
};

}  // namespace platform
