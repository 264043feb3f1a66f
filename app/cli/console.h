#pragma once

#include <ostream>

#include "platform/message_box.h"
#include "platform/no_events.h"

namespace cli {

// A command-line run has no window events to let through.
using platform::NoEvents;

// Message boxes of a command-line run go to standard error.
class ErrorStreamMessages : public platform::MessageBoxService {
  public:
    explicit ErrorStreamMessages(std::ostream& err) : err_(err) {}
    void Show(std::string_view text) override { err_ << text << '\n'; }

  private:
    std::ostream& err_;
};

}  // namespace cli
