#pragma once

#include "platform/message_box.h"
#include "platform/window_manager.h"

namespace platform::win32 {

// MessageBoxA with the program's title, one OK button and no icon, modal to
// its owner window (none for 0).
class MessageBoxService : public platform::MessageBoxService {
  public:
    static constexpr std::string_view kCaption = "Tidewell Fader";

    explicit MessageBoxService(WindowHandle owner = 0) : owner_(owner) {}
    void Show(std::string_view text) override;

  private:
    WindowHandle owner_;
};

}  // namespace platform::win32
