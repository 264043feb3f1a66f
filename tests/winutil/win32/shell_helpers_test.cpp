// The shell window helpers on real windows: the shell's windows stood in for
// by shell_windows.exe in a process of its own, and a window of this program
// dragged with real mouse input.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/services.h"
#include "platform/win32/clock.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/window_manager.h"
#include "platform/win32/windows_api.h"
#include "winutil/window_helpers.h"

namespace winutil {
namespace {

using platform::WindowHandle;
using platform::win32::FromHwnd;
using platform::win32::ToHwnd;
using std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(15);

class Win32Services {
  public:
    const platform::Services& get() const { return services_; }

  private:
    platform::win32::WindowManager windows_;
    platform::win32::EventLoop events_;
    platform::win32::Clock clock_;
    platform::Services services_{windows_, events_, clock_};
};

// shell_windows.exe with one of its layouts, ended when the test is done.
class ShellWindows {
  public:
    explicit ShellWindows(const std::string& layout) {
        std::string commandLine = "\"" FADER_SHELL_WINDOWS_PATH "\" " + layout;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started = {};
        if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &started)) {
            const platform::win32::ScopedHandle thread(started.hThread);
            process_.reset(started.hProcess);
            processId_ = started.dwProcessId;
        }
    }
    ~ShellWindows() {
        if (process_) {
            TerminateProcess(process_.get(), 0);
            WaitForSingleObject(process_.get(), 5000);
        }
    }
    ShellWindows(const ShellWindows&) = delete;
    ShellWindows& operator=(const ShellWindows&) = delete;

    // The program's top-level window of the class and title (any, for
    // null), once it shows: its layout is then all open.
    HWND WaitFor(const char* className, const char* title = nullptr) const {
        const auto end = steady_clock::now() + kPatience;
        while (steady_clock::now() < end) {
            for (HWND w = FindWindowExA(nullptr, nullptr, className, title); w != nullptr;
                 w = FindWindowExA(nullptr, w, className, title)) {
                if (Owns(FromHwnd(w)) && IsWindowVisible(w)) {
                    return w;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return nullptr;
    }

    bool Owns(WindowHandle window) const {
        DWORD owner = 0;
        return GetWindowThreadProcessId(ToHwnd(window), &owner) != 0 && owner == processId_;
    }

  private:
    platform::win32::ScopedHandle process_;
    DWORD processId_ = 0;
};

std::string Title(const platform::Services& services, WindowHandle window) {
    return services.windows.WindowText(window, 250);
}

TEST(ShellHelpers, ClickStartButtonPostsThePressAndTheLetterToTheTaskbarsButton) {
    const Win32Services services;
    const ShellWindows shell("taskbar");
    HWND taskbar = shell.WaitFor("Shell_TrayWnd");
    ASSERT_NE(taskbar, nullptr);
    // The stand-in is topmost: it is the taskbar the helper finds.
    ASSERT_EQ(FindWindowA("Shell_TrayWnd", nullptr), taskbar);

    EXPECT_TRUE(ClickStartButton(services.get()));
    const std::string expected = "513:0:0:1 514:0:0:1 258:82:0:1 ";
    std::string seen;
    const auto end = steady_clock::now() + kPatience;
    while (seen.size() < expected.size() && steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        seen = Title(services.get(), FromHwnd(taskbar));
    }
    EXPECT_EQ(seen, expected);
}

TEST(ShellHelpers, FindDesktopWebViewFindsTheWindowWithTheAtlChild) {
    const Win32Services services;
    EXPECT_EQ(FindDesktopWebView(services.get()), 0u);
    const struct {
        const char* layout;
        const char* className;
    } cases[] = {
        {"desktop", "BrowserHost"},
        {"desktop-browser", "Internet Explorer_Server"},
    };
    for (const auto& c : cases) {
        const ShellWindows shell(c.layout);
        ASSERT_NE(shell.WaitFor("Progman"), nullptr) << c.layout;
        ASSERT_TRUE(shell.Owns(FromHwnd(FindWindowA("Progman", nullptr)))) << c.layout;
        const WindowHandle view = FindDesktopWebView(services.get());
        EXPECT_TRUE(shell.Owns(view)) << c.layout;
        EXPECT_EQ(Title(services.get(), view), "web view") << c.layout;
        EXPECT_EQ(services.get().windows.ClassName(view, 250), c.className) << c.layout;
    }
}

TEST(ShellHelpers, FindExplorerWindowFindsTheUpperCompleteFolderWindow) {
    const Win32Services services;
    EXPECT_EQ(FindExplorerWindow(services.get()), 0u);
    const ShellWindows shell("folders");
    // The window opened last shows last.
    ASSERT_NE(shell.WaitFor("CabinetWClass", "incomplete"), nullptr);
    const WindowHandle folder = FindExplorerWindow(services.get());
    EXPECT_TRUE(shell.Owns(folder));
    EXPECT_EQ(Title(services.get(), folder), "upper");
}

// The form that DragForm moves: pressed, it hands the drag to the system.
const platform::Services* dragServices = nullptr;
std::atomic<bool> dragReturned = false;

LRESULT CALLBACK DraggedForm(HWND form, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        DragForm(*dragServices, FromHwnd(form));
        dragReturned = true;
        return 0;
    }
    return DefWindowProcA(form, message, wParam, lParam);
}

void Mouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dx = dx;
    input.mi.dy = dy;
    SendInput(1, &input, sizeof input);
}

TEST(ShellHelpers, DragFormMovesTheFormWithTheMouseUntilTheButtonIsReleased) {
    const Win32Services services;
    dragServices = &services.get();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &DraggedForm;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "FaderDraggedForm";
    RegisterClassA(&windowClass);
    // No title bar: the form is dragged by a point inside it.
    const platform::win32::ScopedWindow owned(
        CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "form", WS_POPUP | WS_VISIBLE,
                        100, 100, 200, 150, nullptr, nullptr, windowClass.hInstance, nullptr));
    const HWND form = owned.get();
    ASSERT_NE(form, nullptr);
    SetForegroundWindow(form);
    // Moves go as far as they say: no acceleration of the pointer.
    int acceleration[3] = {};
    SystemParametersInfoA(SPI_GETMOUSE, 0, acceleration, 0);
    int none[3] = {};
    SystemParametersInfoA(SPI_SETMOUSE, 0, none, 0);
    SetCursorPos(150, 150);
    RECT before;
    GetWindowRect(form, &before);

    // The person's hand: press inside the form, move in steps, release.
    std::atomic<bool> released = false;
    std::thread hand([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Mouse(MOUSEEVENTF_LEFTDOWN);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        for (int step = 0; step < 8; ++step) {
            Mouse(MOUSEEVENTF_MOVE, 10, 6);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Mouse(MOUSEEVENTF_LEFTUP);
        released = true;
    });
    const auto deadline = steady_clock::now() + kPatience;
    while (!(released && dragReturned) && steady_clock::now() < deadline) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    hand.join();
    SystemParametersInfoA(SPI_SETMOUSE, 0, acceleration, 0);
    EXPECT_TRUE(dragReturned);

    RECT after;
    GetWindowRect(form, &after);
    // The form went as far as the mouse did, eight steps of (10, 6), and
    // kept its size.
    EXPECT_EQ(after.left - before.left, 80);
    EXPECT_EQ(after.top - before.top, 48);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
}

}  // namespace
}  // namespace winutil
