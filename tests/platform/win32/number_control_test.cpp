// The number control suite on the system's own scroll bars, trackbars and
// up-down controls.
#include <gtest/gtest.h>

#include "platform/win32/number_control.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"
#include "tests/platform/number_control_conformance.h"

// After <windows.h>, which it needs.
#include <commctrl.h>

namespace platform::win32 {
namespace {

using conformance::NumberControlConformance;

using conformance::NumberHolder;
using conformance::NumberKind;

class Win32NumberBackend : public conformance::NumberBackend {
  public:
    Win32NumberBackend() {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&controls);
        parent_.reset(CreateWindowExA(0, "STATIC", "numbers", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                                      10, 300, 200, nullptr, nullptr, nullptr, nullptr));
    }

    NumberHolder Make(NumberKind kind, int minimum, int maximum, int position) override {
        HWND control = nullptr;
        std::function<void(int)> moveTo;
        switch (kind) {
            case NumberKind::kScrollBar:
                control = Child(WC_SCROLLBARA, SBS_HORZ);
                SendMessageA(control, SBM_SETRANGE, minimum, maximum);
                moveTo = [control](int to) { SendMessageA(control, SBM_SETPOS, to, TRUE); };
                break;
            case NumberKind::kTrackbar:
                control = Child(TRACKBAR_CLASSA, TBS_HORZ);
                SendMessageA(control, TBM_SETRANGEMIN, FALSE, minimum);
                SendMessageA(control, TBM_SETRANGEMAX, TRUE, maximum);
                moveTo = [control](int to) { SendMessageA(control, TBM_SETPOS, TRUE, to); };
                break;
            case NumberKind::kUpDown:
                control = Child(UPDOWN_CLASSA, 0);
                SendMessageA(control, UDM_SETRANGE32, minimum, maximum);
                moveTo = [control](int to) { SendMessageA(control, UDM_SETPOS32, 0, to); };
                break;
        }
        moveTo(position);
        return {std::make_unique<NumberControl>(control), moveTo};
    }
    std::unique_ptr<platform::NumberControl> WithoutNumber() override {
        return std::make_unique<NumberControl>(Child("STATIC", 0));
    }
    std::unique_ptr<platform::NumberControl> Gone() override {
        // Destroyed at once: the control is left with a window that is gone.
        const HWND control = ScopedWindow(Child(WC_SCROLLBARA, SBS_HORZ)).get();
        return std::make_unique<NumberControl>(control);
    }

  private:
    HWND Child(const char* className, DWORD style) {
        return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 10, 10, 120, 24,
                               parent_.get(), nullptr, nullptr, nullptr);
    }

    ScopedWindow parent_;
};

INSTANTIATE_TEST_SUITE_P(Win32, NumberControlConformance,
                         ::testing::Values([] { return std::make_unique<Win32NumberBackend>(); }));

}  // namespace
}  // namespace platform::win32
