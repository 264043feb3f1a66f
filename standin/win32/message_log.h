#pragma once

#include <cstdint>
#include <vector>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"

namespace standin::win32 {

// The presses (mouse button down and up) and closes that the client's
// windows receive, sent or posted, in the order they reach the windows; its
// message boxes included. Watches the thread that makes it, through window
// hooks, for as long as it lives; one at a time.
class MessageLog {
  public:
    struct Entry {
        HWND window;
        UINT message;
        WPARAM wParam;
        bool posted;
    };

    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }

  private:
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK Posted(int code, WPARAM wParam, LPARAM lParam);
    void Record(HWND window, UINT message, WPARAM wParam, bool posted) noexcept;

    platform::win32::ScopedHook sent_;
    platform::win32::ScopedHook posted_;
    std::vector<Entry> entries_;
};

}  // namespace standin::win32
