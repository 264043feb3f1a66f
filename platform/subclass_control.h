#pragma once

#include <cstdint>
#include <functional>

#include "platform/window_manager.h"

namespace platform {

// Why the control cannot attach to a window.
enum class AttachFailure {
    kNone,
    kHookMissing,    // what watches the window is not installed with the program
    kClientIs32Bit,  // the window's program is 32-bit and this one 64-bit
    kClientIs64Bit,  // the window's program is 64-bit and this one 32-bit
    kRefused,        // the system would not let the program watch the window
};

// Watches one window, possibly of another process: while attached, it
// reports the window's messages to its handler before the window acts on
// them. The handler cannot change or swallow a message.
class SubclassControl {
  public:
    using Handler = std::function<void(WindowHandle window, std::uint32_t message,
                                       std::int32_t wParam, std::int32_t lParam)>;

    virtual ~SubclassControl() = default;

    // Attaches to the window; 0 detaches. Attaching to another window first
    // lets go of the one before. Gives why it could not attach, and stays
    // detached then; a window that does not exist is not attached either,
    // with nothing to say why.
    virtual AttachFailure Attach(WindowHandle window) = 0;

    // Why attaching to the window would fail now, without attaching.
    virtual AttachFailure CheckAttach(WindowHandle window) = 0;

    // The window attached to, 0 when none.
    virtual WindowHandle Attached() const = 0;

    virtual void SetHandler(Handler handler) = 0;

    // While the handler runs: whether the window still waits for it. Once
    // the window has gone on without it (the handler took too long), what
    // the handler would change in the window comes too late.
    virtual bool Waiting() const = 0;
};

}  // namespace platform
