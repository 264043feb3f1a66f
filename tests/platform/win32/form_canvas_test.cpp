// The form canvas suite on real windows of this process, their pixels read
// back from the screen.
#include <gtest/gtest.h>

#include <optional>

#include "platform/win32/form_canvas.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"
#include "tests/platform/form_canvas_conformance.h"

namespace platform::win32 {
namespace {

using conformance::FormCanvasConformance;

constexpr char kFormClass[] = "FaderConfForm";

class Win32FormBackend : public conformance::FormBackend {
  public:
    Win32FormBackend() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = kFormClass;
        RegisterClassA(&windowClass);
    }
    ~Win32FormBackend() override { Close(); }

    FormCanvas& NewForm(int width, int height) override {
        Close();
        // A popup's client area is the whole window; topmost, nothing covers it.
        window_.reset(CreateWindowExA(WS_EX_TOPMOST, kFormClass, "form", WS_POPUP | WS_VISIBLE, 40,
                                      40, width, height, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr));
        UpdateWindow(window_.get());
        // Every paint the window has coming is done before the test draws,
        // so that none wipes out its lines.
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        return canvas_.emplace(window_.get());
    }

    std::int32_t PixelAt(int x, int y) override {
        const COLORREF color = GetPixel(ScopedWindowDc(window_.get()).get(), x, y);
        return color == CLR_INVALID ? -1 : static_cast<std::int32_t>(color);
    }

    double PixelsPerInch() override {
        return GetDeviceCaps(ScopedWindowDc(nullptr).get(), LOGPIXELSY);
    }

    int ScreenPixels() override {
        RECT desktop;
        GetWindowRect(GetDesktopWindow(), &desktop);
        return desktop.right - desktop.left;
    }

  private:
    void Close() {
        canvas_.reset();
        window_.reset();
    }

    ScopedWindow window_;
    std::optional<FormCanvas> canvas_;
};

INSTANTIATE_TEST_SUITE_P(Win32, FormCanvasConformance,
                         ::testing::Values([] { return std::make_unique<Win32FormBackend>(); }));

TEST(Win32FormCanvas, ALineOnAWindowThatIsGoneThrows) {
    ScopedWindow window(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        nullptr, nullptr));
    FormCanvas canvas(window.get());
    window.reset();
    EXPECT_THROW(canvas.DrawLine(0, 0, 10, 10, 0), std::runtime_error);
    FormCanvas none(nullptr);
    EXPECT_THROW(none.DrawLine(0, 0, 10, 10, 0), std::runtime_error);
}

}  // namespace
}  // namespace platform::win32
