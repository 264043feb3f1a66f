#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/windows_api.h"
#include "platform/window_manager.h"

namespace platform::win32 {

// The window manager over user32's ANSI calls. Text goes into and comes out
// of them in the system's ANSI code page, whatever it is: Windows-1252 on a
// Western system (and in Wine under a C or UTF-8 locale), 932 on a Japanese
// one.
//
// A window of another program may stop answering: every message to one is
// bounded (SendMessageTimeout, a few seconds, and a moment only while its
// thread has left the last one unanswered), and one that gets no answer
// counts as unanswered, as a message to no window does. Nothing it reports
// is trusted: a text length above kMaxTextLength is no answer either. It is
// shown and placed without waiting for it.
class WindowManager : public platform::WindowManager {
  public:
    WindowHandle FindTopLevel(std::optional<std::string_view> className,
                              std::optional<std::string_view> title) override;
    WindowHandle FindChild(WindowHandle parent, WindowHandle childAfter,
                           std::optional<std::string_view> className,
                           std::optional<std::string_view> title) override;
    WindowHandle FirstChild(WindowHandle window) override;
    WindowHandle NextSibling(WindowHandle window) override;
    std::string ClassName(WindowHandle window, int bufferSize) override;
    std::string WindowText(WindowHandle window, int bufferSize) override;
    int WindowTextLength(WindowHandle window) override;
    std::optional<std::intptr_t> Send(WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam) override;
    std::optional<std::intptr_t> SendText(WindowHandle window, std::uint32_t message,
                                          std::uintptr_t wParam, std::string_view text) override;
    std::optional<std::intptr_t> SendWithBuffer(WindowHandle window, std::uint32_t message,
                                                std::uintptr_t wParam,
                                                std::string& buffer) override;
    bool Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam) override;
    bool ShowWindow(WindowHandle window, int command) override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                      int height, std::uint32_t flags) override;
    std::uint32_t ProcessIdOf(WindowHandle window) override;
    bool ReleaseCapture() override;
    std::string DecodeText(std::string_view bytes) override;

  private:
    // A window's class name as read once; the window keeps its class, and
    // so its class atom, for life.
    struct KnownClass {
        HWND window;
        ATOM atom;
        int bufferSize;
        std::string name;
    };

    std::optional<LRESULT> Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   bool unicode = false);
    std::optional<LRESULT> TextLengthOfOther(HWND window);
    DWORD ThreadOfOtherProcess(HWND window);

    // The window asked about last and its thread (0: this program's, or none).
    HWND threadWindow_ = nullptr;
    DWORD threadOfWindow_ = 0;
    // Class names read lately, the oldest replaced first.
    std::vector<KnownClass> knownClasses_;
    std::size_t nextKnownClass_ = 0;
};

// A text in the system's code page, as messages carry it; one of ASCII
// characters alone is the same in every code page and is taken as it is.
std::string ToWindowBytes(std::string_view text);

// Tells the window managers that a thread of another program just sent this
// program a message and so answers messages again: one that left an earlier
// message unanswered gets the full time again from now on.
void NoteThreadAnswered(DWORD thread);

// Tells the window managers that a thread of another program left a message
// unanswered: until it answers again it gets the short time.
void NoteThreadSilent(DWORD thread);

// How long a thread of another program gets to answer a message: the full
// time, or the short one while it has left a message unanswered.
UINT AnswerTimeoutFor(DWORD thread);

}  // namespace platform::win32
