#include "platform/win32/form_canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::win32 {

namespace {

constexpr double kTwipsPerInch = 1440;

// A device context of the window, released when done with.
class WindowDc {
  public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {
        // GetDC(nullptr) would give the whole screen's.
        if (window == nullptr || !IsWindow(window) || dc_ == nullptr) {
            Release();
            throw std::runtime_error("the window has no device context");
        }
    }
    ~WindowDc() { Release(); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }

  private:
    void Release() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
            dc_ = nullptr;
        }
    }

    HWND window_;
    HDC dc_;
};

// Device coordinates reach 2^27 either way; a point further out is brought
// in to that bound rather than wrapped round.
constexpr double kFarthest = 1 << 27;

int Pixel(double units, double pixelsPerUnit) {
    if (std::isnan(units)) {
        throw std::out_of_range("a coordinate is not a number");
    }
    return static_cast<int>(std::lround(std::clamp(units * pixelsPerUnit, -kFarthest, kFarthest)));
}

}  // namespace

double FormCanvas::ScreenWidth() const {
    HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return GetSystemMetrics(SM_CXSCREEN) * (kTwipsPerInch / pixelsPerInch);
}

void FormCanvas::DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) {
    const WindowDc dc(window_);
    RECT client;
    GetClientRect(window_, &client);
    const double acrossPerUnit = settings_.PixelsPerUnitX(GetDeviceCaps(dc.get(), LOGPIXELSX));
    const double downPerUnit =
        settings_.PixelsPerUnitY(GetDeviceCaps(dc.get(), LOGPIXELSY), client.bottom);
    const int fromX = Pixel(x1, acrossPerUnit);
    const int fromY = Pixel(y1, downPerUnit);
    const int toX = Pixel(x2, acrossPerUnit);
    const int toY = Pixel(y2, downPerUnit);
    // The low three bytes of a color value are red, green and blue, as in a
    // COLORREF.
    HPEN pen = CreatePen(settings_.drawStyle(), settings_.drawWidth(),
                         static_cast<COLORREF>(color) & 0xFFFFFF);
    if (pen == nullptr) {
        throw std::runtime_error("no pen for the line");
    }
    HGDIOBJ before = SelectObject(dc.get(), pen);
    const int mode = SetROP2(dc.get(), settings_.drawMode());
    MoveToEx(dc.get(), fromX, fromY, nullptr);
    LineTo(dc.get(), toX, toY);
    SetROP2(dc.get(), mode);
    SelectObject(dc.get(), before);
    DeleteObject(pen);
}

}  // namespace platform::win32
