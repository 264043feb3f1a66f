#include "standin/win32/parts_window.h"

#include <string>

namespace standin::win32 {

LRESULT Part::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONUP && pressed_) {
        pressed_();
        return 0;
    }
    return Panel::Handle(message, wParam, lParam);
}

HWND PartsWindow::AddPart(std::string_view className, std::string_view title,
                          std::function<void()> pressed) {
    const bool button = static_cast<bool>(pressed);
    Part& part = parts_.emplace_back(button ? EDGE_RAISED : EDGE_SUNKEN, std::move(pressed));
    RegisterControlClass(className, COLOR_BTNFACE);
    CreateControl(part, className, title, window());
    Layout();
    return part.window();
}

HWND PartsWindow::PartAt(std::size_t place) const {
    return place < parts_.size() ? parts_[place].window() : nullptr;
}

LRESULT PartsWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        Layout();
    }
    return Default(message, wParam, lParam);
}

LRESULT PartsWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return document_ ? DefMDIChildProcA(window(), message, wParam, lParam)
                     : DefWindowProcA(window(), message, wParam, lParam);
}

// The children in rows of four, in the order of adding.
void PartsWindow::Layout() {
    constexpr int kColumns = 4;
    constexpr int kWidth = 84;
    constexpr int kHeight = 22;
    constexpr int kGap = 6;
    int place = 0;
    for (const Part& part : parts_) {
        MoveWindow(part.window(), kGap + (place % kColumns) * (kWidth + kGap),
                   kGap + (place / kColumns) * (kHeight + kGap), kWidth, kHeight, TRUE);
        ++place;
    }
}

}  // namespace standin::win32
