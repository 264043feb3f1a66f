#include "platform/win32/form_canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/win32/scoped_handle.h"

namespace platform::win32 {

namespace {

constexpr double kTwipsPerInch = 1440;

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
    const ScopedWindowDc screen(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return GetSystemMetrics(SM_CXSCREEN) * (kTwipsPerInch / pixelsPerInch);
}

void FormCanvas::DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) {
    const ScopedWindowDc dc(window_);
    // GetDC(nullptr) gives the whole screen's.
    if (window_ == nullptr || !IsWindow(window_) || !dc) {
        throw std::runtime_error("the window has no device context");
    }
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
    const ScopedGdi<HPEN> pen(CreatePen(settings_.drawStyle(), settings_.drawWidth(),
                                        static_cast<COLORREF>(color) & 0xFFFFFF));
    if (!pen) {
        throw std::runtime_error("no pen for the line");
    }
    const ScopedSelection selected(dc.get(), pen.get());
    const int mode = SetROP2(dc.get(), settings_.drawMode());
    MoveToEx(dc.get(), fromX, fromY, nullptr);
    LineTo(dc.get(), toX, toY);
    SetROP2(dc.get(), mode);
}

}  // namespace platform::win32
