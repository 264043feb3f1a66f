#include "platform/win32/window_manager.h"

#include <algorithm>

#include "core/utf8.h"
#include "platform/win32/system_code_page.h"
#include "platform/win32/test_timeline.h"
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

// Every ANSI code page keeps the ASCII characters as they are, so a text of
// those alone (class names, a line typed in English) needs no trip through
// UTF-16 on its way into or out of a message; every Enter while fading
// passes such texts through the searches and the read.
std::string FromWindowBytes(std::string_view bytes) {
    return core::IsAscii(bytes) ? std::string(bytes) : FromSystemCodePage(bytes);
}

// An absent criterion is a null pointer, which the search calls take as "any".
class OptionalText {
  public:
    explicit OptionalText(std::optional<std::string_view> text) {
        if (text) {
            bytes_ = ToWindowBytes(*text);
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
    return FromWindowBytes(bytes);
}

// How long a window of another program gets to answer a message, and how
// long once it has left one unanswered, until it answers again.
constexpr UINT kAnswerTimeoutMs = 2000;
constexpr UINT kSilentTimeoutMs = 100;

// The program's code page is fixed for its life.
bool SingleByteCodePage() {
    static const bool single = [] {
        CPINFO info{};
        return GetCPInfo(CP_ACP, &info) && info.MaxCharSize == 1;
    }();
    return single;
}

constexpr std::size_t kKnownClasses = 64;

// The thread of another program that left the last message unanswered. It
// concerns that program, not one window manager, so it is kept for all.
DWORD silentThread = 0;

}  // namespace

std::string ToWindowBytes(std::string_view text) {
    return core::IsAscii(text) ? std::string(text) : ToSystemCodePage(text);
}

void NoteThreadAnswered(DWORD thread) {
    if (thread == silentThread) {
        silentThread = 0;
    }
}

void NoteThreadSilent(DWORD thread) {
    silentThread = thread;
}

UINT AnswerTimeoutFor(DWORD thread) {
    return thread == silentThread ? kSilentTimeoutMs : kAnswerTimeoutMs;
}

// The thread of a window of another program, 0 for this program's windows
// and for none. A window keeps its thread for life, and in Wine asking for
// another program's is a call to the server, so the last answer is kept.
DWORD WindowManager::ThreadOfOtherProcess(HWND window) {
    if (window != threadWindow_) {
        DWORD process = 0;
        const DWORD thread = GetWindowThreadProcessId(window, &process);
        threadWindow_ = window;
        threadOfWindow_ = process == GetCurrentProcessId() ? 0 : thread;
    }
    return threadOfWindow_;
}

std::optional<LRESULT> WindowManager::Deliver(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, bool unicode) {
    const DWORD thread = ThreadOfOtherProcess(window);
    if (thread == 0) {
        // A window of this program, or none: SendMessage would answer 0 for none.
        if (!IsWindow(window)) {
            return std::nullopt;
        }
        return unicode ? SendMessageW(window, message, wParam, lParam)
                       : SendMessageA(window, message, wParam, lParam);
    }
    if (message == WM_GETTEXTLENGTH && !unicode) {
        return TextLengthOfOther(window);
    }
    // Not SMTO_BLOCK: while it waits, this thread still answers the messages
    // sent to its own windows.
    const UINT flags = SMTO_NORMAL | SMTO_ABORTIFHUNG;
    const UINT timeout = AnswerTimeoutFor(thread);
    DWORD_PTR answer = 0;
    test_timeline::Record(test_timeline::Stage::kSendStart, static_cast<LONG>(message));
    const LRESULT delivered =
        unicode ? SendMessageTimeoutW(window, message, wParam, lParam, flags, timeout, &answer)
                : SendMessageTimeoutA(window, message, wParam, lParam, flags, timeout, &answer);
    const DWORD error = delivered == 0 ? GetLastError() : ERROR_SUCCESS;
    test_timeline::Record(test_timeline::Stage::kSendEnd, static_cast<LONG>(message));
    if (delivered == 0) {
        if (error == ERROR_TIMEOUT) {
            NoteThreadSilent(thread);
        }
        return std::nullopt;
    }
    NoteThreadAnswered(thread);
    return static_cast<LRESULT>(answer);
}

// The length in code page bytes that WM_GETTEXTLENGTH gives an ANSI caller,
// worked out here from the text in UTF-16: for an ANSI caller Wine works it
// out with a second message to the window that has no time bound. A length
// above kMaxTextLength is no answer: the buffer below is made that size.
std::optional<LRESULT> WindowManager::TextLengthOfOther(HWND window) {
    const std::optional<LRESULT> length = Deliver(window, WM_GETTEXTLENGTH, 0, 0, true);
    if (!length || *length > kMaxTextLength) {
        return std::nullopt;
    }
    // In a single-byte code page every character is one byte, "?" included.
    if (*length <= 0 || SingleByteCodePage()) {
        return length;
    }
    std::wstring text(static_cast<std::size_t>(*length) + 1, L'\0');
    const std::optional<LRESULT> copied =
        Deliver(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), true);
    if (!copied) {
        return std::nullopt;
    }
    const int count = static_cast<int>(std::clamp<LRESULT>(*copied, 0, *length));
    return WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), count, nullptr, 0,
                               nullptr, nullptr);
}

WindowHandle WindowManager::FindTopLevel(std::optional<std::string_view> className,
                                         std::optional<std::string_view> title) {
    // Every search for the chat room starts here.
    test_timeline::Record(test_timeline::Stage::kLookup);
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

// Wine asks its server twice for the class name of another program's
// window (the class atom, then the atom's name) and once for the atom alone;
// a name read before for the same window and atom is that window's class
// name still, and a window that has gone has no atom.
std::string WindowManager::ClassName(WindowHandle window, int bufferSize) {
    const HWND target = ToHwnd(window);
    const auto atom = static_cast<ATOM>(GetClassLongPtrA(target, GCW_ATOM));
    for (const KnownClass& known : knownClasses_) {
        if (atom != 0 && known.window == target && known.atom == atom &&
            known.bufferSize == bufferSize) {
            return known.name;
        }
    }
    std::string name = ReadIntoBuffer(bufferSize, [target](char* buffer, int size) {
        return GetClassNameA(target, buffer, size);
    });
    if (atom != 0) {
        KnownClass known{target, atom, bufferSize, name};
        if (knownClasses_.size() < kKnownClasses) {
            knownClasses_.push_back(std::move(known));
        } else {
            knownClasses_[nextKnownClass_] = std::move(known);
            nextKnownClass_ = (nextKnownClass_ + 1) % kKnownClasses;
        }
    }
    return name;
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
    const HWND target = ToHwnd(window);
    if (ThreadOfOtherProcess(target) == 0) {
        return GetWindowTextLengthA(target);
    }
    // GetWindowTextLengthA would ask without a time bound.
    return static_cast<int>(TextLengthOfOther(target).value_or(0));
}

std::optional<std::intptr_t> WindowManager::Send(WindowHandle window, std::uint32_t message,
                                                 std::uintptr_t wParam, std::intptr_t lParam) {
    return Deliver(ToHwnd(window), message, wParam, lParam);
}

std::optional<std::intptr_t> WindowManager::SendText(WindowHandle window, std::uint32_t message,
                                                     std::uintptr_t wParam, std::string_view text) {
    const std::string bytes = ToWindowBytes(text);
    return Deliver(ToHwnd(window), message, wParam, reinterpret_cast<LPARAM>(bytes.c_str()));
}

std::optional<std::intptr_t> WindowManager::SendWithBuffer(WindowHandle window,
                                                           std::uint32_t message,
                                                           std::uintptr_t wParam,
                                                           std::string& buffer) {
    std::string bytes = ToWindowBytes(buffer);
    const std::size_t size = bytes.size();
    // WM_GETTEXT writes up to wParam characters: a size larger than the
    // caller's buffer must not let the window write past it.
    std::size_t room = size + 1;
    if (message == WM_GETTEXT) {
        room = std::max<std::size_t>(room, wParam);
    }
    bytes.resize(room, '\0');
    const std::optional<LRESULT> answer =
        Deliver(ToHwnd(window), message, wParam, reinterpret_cast<LPARAM>(bytes.data()));
    if (answer) {
        bytes.resize(size);
        buffer = FromWindowBytes(bytes);
    }
    return answer;
}

bool WindowManager::Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                         std::intptr_t lParam) {
    return PostMessageA(ToHwnd(window), message, wParam, lParam) != 0;
}

// A window of another program is shown and placed without waiting for it:
// the synchronous calls would wait for its thread without a time bound.
bool WindowManager::ShowWindow(WindowHandle window, int command) {
    const HWND target = ToHwnd(window);
    if (ThreadOfOtherProcess(target) == 0) {
        return ::ShowWindow(target, command) != 0;
    }
    const bool wasVisible = IsWindowVisible(target) != 0;
    ShowWindowAsync(target, command);
    return wasVisible;
}

bool WindowManager::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y,
                                 int width, int height, std::uint32_t flags) {
    const HWND target = ToHwnd(window);
    if (ThreadOfOtherProcess(target) != 0) {
        flags |= SWP_ASYNCWINDOWPOS;
    }
    return ::SetWindowPos(target, ToHwnd(insertAfter), x, y, width, height, flags) != 0;
}

std::uint32_t WindowManager::ProcessIdOf(WindowHandle window) {
    DWORD processId = 0;
    if (GetWindowThreadProcessId(ToHwnd(window), &processId) == 0) {
        return 0;
    }
    return processId;
}

std::string WindowManager::DecodeText(std::string_view bytes) {
    return FromWindowBytes(bytes);
}

bool WindowManager::ReleaseCapture() {
    return ::ReleaseCapture() != 0;
}

}  // namespace platform::win32
