#pragma once

#include <chrono>
#include <ostream>
#include <thread>

#include "platform/event_loop.h"
#include "platform/message_box.h"

namespace cli {

// A command-line run has no window events to let through.
class NoEvents : public platform::EventLoop {
  public:
    void ProcessPendingEvents() override {}
    void WaitForEvent(std::chrono::milliseconds timeout) override {
        std::this_thread::sleep_for(timeout);
    }
};

// Message boxes of a command-line run go to standard error.
class ErrorStreamMessages : public platform::MessageBoxService {
  public:
    explicit ErrorStreamMessages(std::ostream& err) : err_(err) {}
    void Show(std::string_view text) override { err_ << text << '\n'; }

  private:
    std::ostream& err_;
};

}  // namespace cli
