#include "standin/win32/message_log.h"

#include <new>

namespace standin::win32 {

namespace {

MessageLog* watching = nullptr;

}  // namespace

MessageLog::MessageLog() {
    watching = this;
    const DWORD thread = GetCurrentThreadId();
    sent_.reset(SetWindowsHookExA(WH_CALLWNDPROC, &Sent, nullptr, thread));
    posted_.reset(SetWindowsHookExA(WH_GETMESSAGE, &Posted, nullptr, thread));
}

// The hooks run on this thread only, so none runs between this and their
// removal by the members.
MessageLog::~MessageLog() {
    watching = nullptr;
}

LRESULT CALLBACK MessageLog::Sent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && watching != nullptr) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        watching->Record(sent->hwnd, sent->message, sent->wParam, false);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MessageLog::Posted(int code, WPARAM wParam, LPARAM lParam) {
    // A message only looked at stays in the queue; it counts once it is taken.
    if (code == HC_ACTION && wParam == PM_REMOVE && watching != nullptr) {
        const auto* posted = reinterpret_cast<const MSG*>(lParam);
        watching->Record(posted->hwnd, posted->message, posted->wParam, true);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs inside the thread's hooks, so nothing may leave it: an entry that
// finds no memory goes unrecorded, and the test that asks sees it missing.
void MessageLog::Record(HWND window, UINT message, WPARAM wParam, bool posted) noexcept {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_CLOSE) {
        try {
            entries_.push_back({window, message, wParam, posted});
        } catch (const std::bad_alloc&) {
        }
    }
}

}  // namespace standin::win32
