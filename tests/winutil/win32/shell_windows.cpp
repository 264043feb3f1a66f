// A stand-in for the desktop shell's windows, in a process of its own, for
// the window helpers' tests: Wine has no folder windows and no web view on
// its desktop. The first argument names what it opens:
//
//   taskbar          a topmost "Shell_TrayWnd" whose "Button" child, the
//                    Start button, writes every mouse-button and character
//                    message it gets into the taskbar's title, as
//                    "message:wParam:lParam:posted " (posted 1, sent 0);
//   desktop          "Progman" > "SHELLDLL_DefView" > a window with an
//                    "ATL:79F6B760" child, then "Internet Explorer_Server"
//                    without one, then a window titled "web view" with one;
//   desktop-browser  the same, but "Internet Explorer_Server" (titled "web
//                    view") has the "ATL:79F6B760" child itself;
//   folders          three "CabinetWClass" windows, each opened in front of
//                    the one before: "lower" and "upper" with a "Worker", an
//                    "msctls_statusbar32" and a "SHELLDLL_DefView" child, and
//                    in front of them one without the status bar.
//
// Its top-level windows show once the whole layout is open, in the order
// they were opened. It runs until it is ended.
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/windows_api.h"

namespace {

WNDPROC buttonProcedure = nullptr;
HWND taskbar = nullptr;

void Register(const char* className) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
}

// Top-level windows, shown only once the whole layout is there.
std::vector<HWND> topLevel;

HWND Open(const char* className, const char* title, HWND parent = nullptr, DWORD exStyle = 0) {
    Register(className);
    const DWORD style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
    HWND window = CreateWindowExA(exStyle, className, title, style, 20, 20, 300, 120, parent,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    if (parent == nullptr) {
        topLevel.push_back(window);
    }
    return window;
}

LRESULT CALLBACK StartButton(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_CHAR) {
        char title[512];
        GetWindowTextA(taskbar, title, sizeof title);
        const std::string entry = std::to_string(message) + ":" + std::to_string(wParam) + ":" +
                                  std::to_string(lParam) + ":" + (InSendMessage() ? "0 " : "1 ");
        SetWindowTextA(taskbar, (title + entry).c_str());
    }
    return CallWindowProcA(buttonProcedure, button, message, wParam, lParam);
}

void OpenTaskbar() {
    taskbar = Open("Shell_TrayWnd", "", nullptr, WS_EX_TOPMOST);
    Open("TrayNotifyWnd", "", taskbar);
    HWND start = CreateWindowExA(0, "Button", "Start", WS_CHILD | WS_VISIBLE, 0, 0, 60, 24, taskbar,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    buttonProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(start, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StartButton)));
}

void OpenDesktop(bool browserHasIt) {
    HWND view = Open("SHELLDLL_DefView", "", Open("Progman", "Program Manager"));
    Open("ATL:79F6B760", "", Open("DesktopIcons", "before", view));
    HWND browser = Open("Internet Explorer_Server", browserHasIt ? "web view" : "", view);
    if (browserHasIt) {
        Open("ATL:79F6B760", "", browser);
    }
    Open("ATL:79F6B760", "", Open("BrowserHost", browserHasIt ? "" : "web view", view));
}

void OpenFolder(const char* title, bool complete) {
    HWND folder = Open("CabinetWClass", title);
    Open("Worker", "", folder);
    if (complete) {
        Open("msctls_statusbar32", "", folder);
    }
    Open("SHELLDLL_DefView", "", folder);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    const std::string_view layout = commandLine;
    if (layout == "taskbar") {
        OpenTaskbar();
    } else if (layout == "desktop" || layout == "desktop-browser") {
        OpenDesktop(layout == "desktop-browser");
    } else if (layout == "folders") {
        OpenFolder("lower", true);
        OpenFolder("upper", true);
        OpenFolder("incomplete", false);
    } else {
        return 2;
    }
    // A test waits for the window it wants to show, and then finds the
    // layout whole.
    for (HWND window : topLevel) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
