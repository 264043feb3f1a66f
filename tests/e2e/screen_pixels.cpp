#include "tests/e2e/screen_pixels.h"

#include "platform/win32/scoped_handle.h"

namespace e2e {

namespace {

using platform::win32::ScopedGdi;
using platform::win32::ScopedMemoryDc;
using platform::win32::ScopedSelection;
using platform::win32::ScopedWindowDc;

// The window's inner area on the screen.
RECT InnerArea(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

}  // namespace

ScreenPixels::ScreenPixels(HWND window) {
    const RECT inner = InnerArea(window);
    RECT shown = inner;
    for (HWND parent = GetAncestor(window, GA_PARENT);
         parent != nullptr && parent != GetDesktopWindow();
         parent = GetAncestor(parent, GA_PARENT)) {
        const RECT around = InnerArea(parent);
        IntersectRect(&shown, &shown, &around);
    }
    if (IsRectEmpty(&shown)) {
        return;
    }
    const int columns = shown.right - shown.left;
    const int rows = shown.bottom - shown.top;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = columns;
    info.bmiHeader.biHeight = -rows;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const ScopedWindowDc screen(nullptr);
    const ScopedMemoryDc copy(CreateCompatibleDC(screen.get()));
    const ScopedGdi<HBITMAP> bitmap(
        CreateDIBSection(copy.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) {
        return;
    }
    {
        const ScopedSelection selected(copy.get(), bitmap.get());
        BitBlt(copy.get(), 0, 0, columns, rows, screen.get(), shown.left, shown.top, SRCCOPY);
        GdiFlush();
    }
    // A DIB pixel holds blue in its low byte; a color value holds red there.
    const auto* pixel = static_cast<const std::uint32_t*>(bits);
    pixels_.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int i = 0; i < columns * rows; ++i) {
        const std::uint32_t bgr = pixel[i];
        pixels_.push_back(static_cast<std::int32_t>(((bgr & 0xFF) << 16) | (bgr & 0xFF00) |
                                                    ((bgr >> 16) & 0xFF)));
    }
    OffsetRect(&shown, -inner.left, -inner.top);
    shown_ = shown;
    width_ = shown.right;
    height_ = shown.bottom;
}

std::int32_t ScreenPixels::At(int x, int y) const {
    const POINT at{x, y};
    if (!PtInRect(&shown_, at)) {
        return -1;
    }
    const auto columns = static_cast<std::size_t>(shown_.right - shown_.left);
    return pixels_[static_cast<std::size_t>(y - shown_.top) * columns +
                   static_cast<std::size_t>(x - shown_.left)];
}

}  // namespace e2e
