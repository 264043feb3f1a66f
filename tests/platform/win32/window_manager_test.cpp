// The window manager conformance suite on real windows of this process.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win32/event_loop.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/window_manager.h"
#include "platform/win32/windows_api.h"
#include "tests/platform/window_manager_conformance.h"

namespace platform::win32 {
namespace {

using conformance::Backend;
using conformance::WindowManagerConformance;

class Win32Backend : public Backend {
  public:
    platform::WindowManager& windows() override { return windows_; }
    platform::EventLoop& events() override { return events_; }

    WindowHandle Create(WindowHandle parent, std::string_view className,
                        std::string_view title) override {
        const std::string name(className);
        Register(name);
        const DWORD style = (parent == 0 ? WS_OVERLAPPEDWINDOW : WS_CHILD) | WS_VISIBLE;
        const std::string text(title);
        HWND window = CreateWindowExA(0, name.c_str(), text.c_str(), style, 10, 10, 200, 100,
                                      ToHwnd(parent), nullptr, GetModuleHandleA(nullptr), this);
        EXPECT_NE(window, nullptr) << name;
        if (parent == 0) {
            topLevel_.emplace_back(window);
        }
        return FromHwnd(window);
    }

    // A top-level window goes through its owner; a child is its parent's.
    void Destroy(WindowHandle window) override {
        const auto owner = std::ranges::find(topLevel_, ToHwnd(window), &ScopedWindow::get);
        if (owner != topLevel_.end()) {
            owner->reset();
        } else {
            DestroyWindow(ToHwnd(window));
        }
    }

    std::vector<std::pair<std::uintptr_t, std::intptr_t>> Received(WindowHandle window,
                                                                   std::uint32_t message) override {
        return received_[window][message];
    }

  private:
    // One class per name, registered once for the whole program; the
    // backend that created a window receives its messages.
    static void Register(const std::string& name) {
        WNDCLASSA existing;
        if (GetClassInfoA(GetModuleHandleA(nullptr), name.c_str(), &existing)) {
            return;
        }
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = name.c_str();
        ASSERT_NE(RegisterClassA(&windowClass), 0) << name;
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        if (auto* backend =
                reinterpret_cast<Win32Backend*>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
            backend->received_[FromHwnd(window)][message].emplace_back(wParam, lParam);
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    WindowManager windows_;
    EventLoop events_;
    std::map<WindowHandle,
             std::map<std::uint32_t, std::vector<std::pair<std::uintptr_t, std::intptr_t>>>>
        received_;
    // Each takes its children with it, so the next test finds none of this
    // one's windows. Last, since their procedure writes into received_.
    std::vector<ScopedWindow> topLevel_;
};

INSTANTIATE_TEST_SUITE_P(Win32, WindowManagerConformance,
                         ::testing::Values([] { return std::make_unique<Win32Backend>(); }));

}  // namespace
}  // namespace platform::win32
