#pragma once

#include <cstdint>
#include <functional>

#include "platform/window_manager.h"

namespace platform {

// Watches one window, possibly of another process: while attached, it
// reports the window's messages to its handler before the window acts on
// them. The handler cannot change or swallow a message.
class SubclassControl {
  public:
    using Handler = std::function<void(WindowHandle window, std::uint32_t message,
                                       std::int32_t wParam, std::int32_t lParam)>;

    virtual ~SubclassControl() = default;

    // Attaches to the window; 0 detaches. Attaching to another window first
    // lets go of the one before.
    virtual void Attach(WindowHandle window) = 0;

    // The window attached to, 0 when none.
    virtual WindowHandle Attached() const = 0;

    virtual void SetHandler(Handler handler) = 0;
};

}  // namespace platform
