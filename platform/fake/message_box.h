#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace platform::fake {

// Keeps the text of every message box shown, in order; each is "closed" at once.
class MessageBoxService : public platform::MessageBoxService {
  public:
    void Show(std::string_view text) override;

    const std::vector<std::string>& shown() const { return shown_; }

  private:
    std::vector<std::string> shown_;
};

}  // namespace platform::fake
