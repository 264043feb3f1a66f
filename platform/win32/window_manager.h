#pragma once

#include "platform/window_manager.h"

namespace platform::win32 {

// The window manager over user32's ANSI calls. Text goes into and comes out
// of them in the system's ANSI code page, whatever it is: Windows-1252 on a
// Western system (and in Wine under a C or UTF-8 locale), 932 on a Japanese
// one.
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
    std::intptr_t Send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) override;
    std::intptr_t SendText(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                           std::string_view text) override;
    std::intptr_t SendWithBuffer(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                 std::string& buffer) override;
    bool Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam) override;
    bool ShowWindow(WindowHandle window, int command) override;
    bool SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                      int height, std::uint32_t flags) override;
    std::uint32_t ProcessIdOf(WindowHandle window) override;
    bool ReleaseCapture() override;
    std::string DecodeText(std::string_view bytes) override;
};

}  // namespace platform::win32
