#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A window of any process; 0 names no window.
using WindowHandle = std::uint32_t;

// Message numbers of the window manager.
inline constexpr std::uint32_t kWmSetText = 0x000C;
inline constexpr std::uint32_t kWmGetText = 0x000D;
inline constexpr std::uint32_t kWmGetTextLength = 0x000E;
inline constexpr std::uint32_t kWmClose = 0x0010;
inline constexpr std::uint32_t kWmNcLButtonDown = 0x00A1;
inline constexpr std::uint32_t kWmKeyDown = 0x0100;
inline constexpr std::uint32_t kWmKeyUp = 0x0101;
inline constexpr std::uint32_t kWmChar = 0x0102;
inline constexpr std::uint32_t kWmLButtonDown = 0x0201;
inline constexpr std::uint32_t kWmLButtonUp = 0x0202;
inline constexpr std::uint32_t kLbGetCount = 0x018B;
inline constexpr std::uint32_t kLbGetItemData = 0x0199;
inline constexpr std::uint32_t kWmUser = 0x0400;

// The longest text taken from a window, in code page characters: far more
// than a chat line holds. A window of another program that reports a longer
// one gives no text, so what it reports never becomes an allocation size.
inline constexpr std::intptr_t kMaxTextLength = 64 * 1024;

// Hit-test code of the title bar, for kWmNcLButtonDown.
inline constexpr std::uintptr_t kHtCaption = 2;

// Show commands.
inline constexpr int kSwHide = 0;
inline constexpr int kSwShowNormal = 1;
inline constexpr int kSwShowMinimized = 2;
inline constexpr int kSwShowMaximized = 3;
inline constexpr int kSwShow = 5;
inline constexpr int kSwRestore = 9;

// Insert-after handles and flags of SetWindowPos.
inline constexpr WindowHandle kHwndTop = 0;
inline constexpr WindowHandle kHwndBottom = 1;
inline constexpr WindowHandle kHwndTopmost = 0xFFFFFFFF;    // -1
inline constexpr WindowHandle kHwndNoTopmost = 0xFFFFFFFE;  // -2
inline constexpr std::uint32_t kSwpNoSize = 0x0001;
inline constexpr std::uint32_t kSwpNoMove = 0x0002;
inline constexpr std::uint32_t kSwpNoZOrder = 0x0004;
inline constexpr std::uint32_t kSwpNoActivate = 0x0010;

// The window manager as the program uses it, one call for each user32 call
// it makes, with the same rules: the children of a window are listed in
// stacking order (top first), class names are compared without regard to
// case, a parent of 0 in a search means the top-level windows, and every
// query about window 0 or a window that has gone answers "no window".
//
// Text crossing this interface is UTF-8. The implementation converts it to
// and from the system's 8-bit code page where it enters or leaves a message,
// so a character the code page lacks does not survive the trip.
class WindowManager {
  public:
    virtual ~WindowManager() = default;

    // FindWindowA: the first top-level window whose class is `className` and
    // whose title is `title`; an absent criterion accepts every window.
    virtual WindowHandle FindTopLevel(std::optional<std::string_view> className,
                                      std::optional<std::string_view> title) = 0;

    // FindWindowExA: the first direct child of `parent` after `childAfter`
    // (0: from the first child) whose class and title match as above. A
    // `childAfter` that is not a child of the parent finds nothing.
    virtual WindowHandle FindChild(WindowHandle parent, WindowHandle childAfter,
                                   std::optional<std::string_view> className,
                                   std::optional<std::string_view> title) = 0;

    // GetWindow with GW_CHILD and GW_HWNDNEXT.
    virtual WindowHandle FirstChild(WindowHandle window) = 0;
    virtual WindowHandle NextSibling(WindowHandle window) = 0;

    // GetClassNameA: the class name as copied into a buffer of `bufferSize`
    // characters, so at most bufferSize - 1 of them.
    virtual std::string ClassName(WindowHandle window, int bufferSize) = 0;

    // GetWindowTextA and GetWindowTextLengthA: the title, at most
    // bufferSize - 1 characters of it, and its length in code page characters.
    virtual std::string WindowText(WindowHandle window, int bufferSize) = 0;
    virtual int WindowTextLength(WindowHandle window) = 0;

    // SendMessageA with integer parameters: the window's answer, or nothing
    // when no window took the message: no window, one that has gone, or one
    // whose thread did not answer in time.
    virtual std::optional<std::intptr_t> Send(WindowHandle window, std::uint32_t message,
                                              std::uintptr_t wParam, std::intptr_t lParam) = 0;

    // SendMessageA whose lParam points to a NUL-terminated text (WM_SETTEXT);
    // answers as Send does.
    virtual std::optional<std::intptr_t> SendText(WindowHandle window, std::uint32_t message,
                                                  std::uintptr_t wParam, std::string_view text) = 0;

    // SendMessageA whose lParam points to a buffer the window writes into
    // (WM_GETTEXT), answering as Send does. The buffer holds the characters
    // of `buffer` converted to the code page plus a terminating NUL; once the
    // window answered, `buffer` holds the same number of characters converted
    // back, whatever the window wrote, and otherwise stays as it was.
    virtual std::optional<std::intptr_t> SendWithBuffer(WindowHandle window, std::uint32_t message,
                                                        std::uintptr_t wParam,
                                                        std::string& buffer) = 0;

    // PostMessageA: queues the message for the window's thread and returns at
    // once; false when the window does not exist.
    virtual bool Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam) = 0;

    // ShowWindow: returns whether the window was visible before.
    virtual bool ShowWindow(WindowHandle window, int command) = 0;

    // SetWindowPos; false when it fails.
    virtual bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                              int width, int height, std::uint32_t flags) = 0;

    // GetWindowThreadProcessId: the id of the process that owns the window,
    // 0 for no window.
    virtual std::uint32_t ProcessIdOf(WindowHandle window) = 0;

    // ReleaseCapture.
    virtual bool ReleaseCapture() = 0;

    // Text of the system's 8-bit code page that another program keeps in its
    // memory, converted as text coming out of a message is.
    virtual std::string DecodeText(std::string_view bytes) = 0;
};

}  // namespace platform
