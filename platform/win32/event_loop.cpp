#include "platform/win32/event_loop.h"

#include <algorithm>

#include "platform/win32/windows_api.h"

namespace platform::win32 {

void EventLoop::ProcessPendingEvents() {
    MSG message;
    // PM_NOYIELD: a pass that finds the queue empty returns at once. Without
    // it Wine gives up the processor there, and on a busy machine the
    // program may get it back only after other programs' time slices; the
    // fades make one such pass for every few characters.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void EventLoop::WaitForEvent(std::chrono::milliseconds timeout) {
    // INFINITE is the largest DWORD; a longer wait is cut short just before it.
    const auto milliseconds = std::clamp<std::chrono::milliseconds::rep>(
        timeout.count(), 0, static_cast<std::chrono::milliseconds::rep>(INFINITE - 1));
    // MWMO_INPUTAVAILABLE: a message that is already waiting ends the wait
    // too, even when an earlier peek has seen it.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
}

}  // namespace platform::win32
