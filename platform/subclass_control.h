#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/window_manager.h"

namespace platform {

// Why the control cannot attach to a window.
enum class AttachFailure {
    kNone,
    kHookMissing,           // what watches the window is not installed with the program
    kHookWrongBitness,      // what watches the window is installed, but for the other bitness
    kHookOldVersion,        // what watches the window is of another version than the program
    kHookSilent,            // what watches the window was placed, but never ran in its program
    kClientIs32Bit,         // the window's program is 32-bit and this one 64-bit
    kClientIs64Bit,         // the window's program is 64-bit and this one 32-bit
    kClientBitnessUnknown,  // the window's program could not be asked for its bitness
    kClientIsArm,           // the window's program is made for ARM processors
    kFaderElevated,         // this program runs with higher rights than the window's
    kClientElevated,        // the window's program runs with higher rights than this one
    kClientRightsUnknown,   // the window's program's rights could not be read
    kRefused,               // the system would not let the program watch the window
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

    // From within the handler: replaces the text of the attached window
    // (WM_SETTEXT) before the window acts on the reported message. The
    // replacements are made in order once the handler has returned, and only
    // if the window still waits for it then; a handler that took too long
    // changes nothing, so the window acts on its own text. Outside the
    // handler, and for any other window, it does nothing.
    virtual void SetText(WindowHandle window, std::string_view text) = 0;

    // Whether the attached window holds a key for the handler: the handler
    // runs for it, or the window has not yet taken the answer. Until then a
    // text written into the window would take the place of the key's line.
    // The window's program says so itself: a caller bounds how long it
    // believes it.
    virtual bool KeyHeld() const = 0;

    // Sends a line into the attached window as a chat line is sent (its
    // text, then Enter), from the window's own side and in the order of its
    // queue: after every key the window took before, never while it holds
    // one, and after a key already pressed. False, with nothing sent, when
    // it cannot: no window attached, nothing of the control running in the
    // window's program, or a line too long; the caller sends it itself then.
    // True when the line went out, and when the window did not take it
    // within the bound: then it is dropped, as a line the window does not
    // take in time.
    virtual bool SendLine(std::string_view line) = 0;
};

}  // namespace platform
