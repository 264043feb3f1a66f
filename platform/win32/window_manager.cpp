#include "platform/win32/window_manager.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// platform/window_manager.h copies these numbers so that portable code needs
// no <windows.h>; here they are held to the real ones.
static_assert(kWmSetText == WM_SETTEXT && kWmGetText == WM_GETTEXT &&
              kWmGetTextLength == WM_GETTEXTLENGTH && kWmClose == WM_CLOSE &&
              kWmNcLButtonDown == WM_NCLBUTTONDOWN && kWmKeyDown == WM_KEYDOWN &&
              kWmKeyUp == WM_KEYUP && kWmChar == WM_CHAR && kWmLButtonDown == WM_LBUTTONDOWN &&
              kWmLButtonUp == WM_LBUTTONUP && kLbGetCount == LB_GETCOUNT &&
              kLbGetItemData == LB_GETITEMDATA && kWmUser == WM_USER);
static_assert(kHtCaption == HTCAPTION);
static_assert(kSwHide == SW_HIDE && kSwShowNormal == SW_SHOWNORMAL &&
              kSwShowMinimized == SW_SHOWMINIMIZED && kSwShowMaximized == SW_SHOWMAXIMIZED &&
              kSwShow == SW_SHOW && kSwRestore == SW_RESTORE);
static_assert(kSwpNoSize == SWP_NOSIZE && kSwpNoMove == SWP_NOMOVE &&
              kSwpNoZOrder == SWP_NOZORDER && kSwpNoActivate == SWP_NOACTIVATE);
// The insert-after handles are pointers there, -1 and -2 and so on; as
// handles they go through ToHwnd's sign extension.
static_assert(static_cast<LONG>(kHwndTop) == 0 && static_cast<LONG>(kHwndBottom) == 1 &&
              static_cast<LONG>(kHwndTopmost) == -1 && static_cast<LONG>(kHwndNoTopmost) == -2);

namespace {

// An absent criterion is a null pointer, which the search calls take as "any".
class OptionalText {
  public:
    explicit OptionalText(std::optional<std::string_view> text) {
        if (text) {
            bytes_ = ToCodePage(*text);
            present_ = true;
        }
    }
    const char* get() const { return present_ ? bytes_.c_str() : nullptr; }

  private:
    std::string bytes_;
    bool present_ = false;
};

// Reads a name through a call that copies it into a buffer of `bufferSize`
// characters and answers how many it copied.
template <typename Read>
std::string ReadIntoBuffer(int bufferSize, Read read) {
    if (bufferSize <= 0) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(bufferSize), '\0');
    const int copied = read(bytes.data(), bufferSize);
    bytes.resize(static_cast<std::size_t>(std::clamp(copied, 0, bufferSize - 1)));
    return FromCodePage(bytes);
}

}  // namespace

WindowHandle WindowManager::FindTopLevel(std::optional<std::string_view> className,
                                         std::optional<std::string_view> title) {
    const OptionalText wantedClass(className);
    const OptionalText wantedTitle(title);
    return FromHwnd(FindWindowA(wantedClass.get(), wantedTitle.get()));
}

WindowHandle WindowManager::FindChild(WindowHandle parent, WindowHandle childAfter,
                                      std::optional<std::string_view> className,
                                      std::optional<std::string_view> title) {
    const OptionalText wantedClass(className);
    const OptionalText wantedTitle(title);
    return FromHwnd(
        FindWindowExA(ToHwnd(parent), ToHwnd(childAfter), wantedClass.get(), wantedTitle.get()));
}

WindowHandle WindowManager::FirstChild(WindowHandle window) {
    return FromHwnd(GetWindow(ToHwnd(window), GW_CHILD));
}

WindowHandle WindowManager::NextSibling(WindowHandle window) {
    return FromHwnd(GetWindow(ToHwnd(window), GW_HWNDNEXT));
}

std::string WindowManager::ClassName(WindowHandle window, int bufferSize) {
    return ReadIntoBuffer(bufferSize, [window](char* buffer, int size) {
        return GetClassNameA(ToHwnd(window), buffer, size);
    });
}

std::string WindowManager::WindowText(WindowHandle window, int bufferSize) {
    // Wine answers GetWindowTextA(NULL) with a stray length; Windows with 0.
    if (window == 0) {
        return {};
    }
    return ReadIntoBuffer(bufferSize, [window](char* buffer, int size) {
        return GetWindowTextA(ToHwnd(window), buffer, size);
    });
}

int WindowManager::WindowTextLength(WindowHandle window) {
    if (window == 0) {
        return 0;
    }
    return GetWindowTextLengthA(ToHwnd(window));
}

std::intptr_t WindowManager::Send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                  std::intptr_t lParam) {
    return SendMessageA(ToHwnd(window), message, wParam, lParam);
}

std::intptr_t WindowManager::SendText(WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::string_view text) {
    const std::string bytes = ToCodePage(text);
    return SendMessageA(ToHwnd(window), message, wParam, reinterpret_cast<LPARAM>(bytes.c_str()));
}

std::intptr_t WindowManager::SendWithBuffer(WindowHandle window, std::uint32_t message,
                                            std::uintptr_t wParam, std::string& buffer) {
    std::string bytes = ToCodePage(buffer);
    const std::size_t size = bytes.size();
    // WM_GETTEXT writes up to wParam characters: a size larger than the
    // caller's buffer must not let the window write past it.
    std::size_t room = size + 1;
    if (message == WM_GETTEXT) {
        room = std::max<std::size_t>(room, wParam);
    }
    bytes.resize(room, '\0');
    const LRESULT answer =
        SendMessageA(ToHwnd(window), message, wParam, reinterpret_cast<LPARAM>(bytes.data()));
    bytes.resize(size);
    buffer = FromCodePage(bytes);
    return answer;
}

bool WindowManager::Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                         std::intptr_t lParam) {
    return PostMessageA(ToHwnd(window), message, wParam, lParam) != 0;
}

bool WindowManager::ShowWindow(WindowHandle window, int command) {
    return ::ShowWindow(ToHwnd(window), command) != 0;
}

bool WindowManager::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                                 int width, int height, std::uint32_t flags) {
    return ::SetWindowPos(ToHwnd(window), ToHwnd(insertAfter), x, y, width, height, flags) != 0;
}

std::uint32_t WindowManager::ProcessIdOf(WindowHandle window) {
    DWORD processId = 0;
    if (GetWindowThreadProcessId(ToHwnd(window), &processId) == 0) {
        return 0;
    }
    return processId;
}

bool WindowManager::ReleaseCapture() {
    return ::ReleaseCapture() != 0;
}

}  // namespace platform::win32
