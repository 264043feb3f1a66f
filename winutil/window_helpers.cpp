#include "winutil/window_helpers.h"

#include <functional>
#include <optional>
#include <string_view>

namespace winutil {

using platform::Services;
using platform::WindowHandle;

namespace {

// The first child of the class; 0 for a parent of 0, which the window
// manager would take for the desktop and search its top-level windows.
WindowHandle ChildOf(const Services& services, WindowHandle parent, std::string_view className) {
    return parent == 0 ? 0 : services.windows.FindChild(parent, 0, className, std::nullopt);
}

bool HasChild(const Services& services, WindowHandle window, std::string_view className) {
    return ChildOf(services, window, className) != 0;
}

// The first window, from `window` on through its next siblings, that passes
// the test; 0 when the siblings run out.
WindowHandle FirstFrom(const Services& services, WindowHandle window,
                       const std::function<bool(WindowHandle)>& passes) {
    for (; window != 0; window = services.windows.NextSibling(window)) {
        if (passes(window)) {
            return window;
        }
    }
    return 0;
}

}  // namespace

void DragForm(const Services& services, WindowHandle window) {
    services.events.ProcessPendingEvents();
    services.windows.ReleaseCapture();
    services.windows.Send(window, platform::kWmNcLButtonDown, platform::kHtCaption, 0);
}

bool ClickStartButton(const Services& services) {
    const WindowHandle start =
        ChildOf(services, services.windows.FindTopLevel("Shell_TrayWnd", std::nullopt), "Button");
    // Messages posted to no window would land in this program's own queue.
    if (start == 0) {
        return false;
    }
    services.windows.Post(start, platform::kWmLButtonDown, 0, 0);
    services.windows.Post(start, platform::kWmLButtonUp, 0, 0);
    services.windows.Post(start, platform::kWmChar, 'R', 0);
    return true;
}

WindowHandle FindDesktopWebView(const Services& services) {
    const WindowHandle desktop = services.windows.FindTopLevel("Progman", std::nullopt);
    const WindowHandle first = ChildOf(services, ChildOf(services, desktop, "SHELLDLL_DefView"),
                                       "Internet Explorer_Server");
    return FirstFrom(services, first, [&](WindowHandle window) {
        return HasChild(services, window, "ATL:79F6B760");
    });
}

WindowHandle FindExplorerWindow(const Services& services) {
    return FirstFrom(services, services.windows.FindTopLevel("CabinetWClass", std::nullopt),
                     [&](WindowHandle window) {
                         return HasChild(services, window, "Worker") &&
                                HasChild(services, window, "msctls_statusbar32") &&
                                HasChild(services, window, "SHELLDLL_DefView");
                     });
}

}  // namespace winutil
