#include "standin/win32/controls.h"

#include <string>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/system_code_page.h"

namespace standin::win32 {

LRESULT Control::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT Control::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        LPARAM control = reinterpret_cast<LPARAM>(create->lpCreateParams);
        if ((create->dwExStyle & WS_EX_MDICHILD) != 0) {
            control = reinterpret_cast<const MDICREATESTRUCTA*>(control)->lParam;
        }
        reinterpret_cast<Control*>(control)->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, control);
    }
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (control == nullptr) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    return AnswerWithoutThrowing([&] { return control->Handle(message, wParam, lParam); });
}

std::string WindowTextOf(HWND window) {
    std::string bytes(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    bytes.resize(static_cast<std::size_t>(
        GetWindowTextA(window, bytes.data(), static_cast<int>(bytes.size()))));
    return platform::win32::FromSystemCodePage(bytes);
}

void SetWindowTextOf(HWND window, std::string_view text) {
    SetWindowTextA(window, platform::win32::ToSystemCodePage(text).c_str());
}

void RegisterControlClass(std::string_view className, int backgroundColor) {
    const std::string name(className);
    WNDCLASSA existing;
    if (GetClassInfoA(GetModuleHandleA(nullptr), name.c_str(), &existing)) {
        return;
    }
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &ControlProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = GetSysColorBrush(backgroundColor);
    windowClass.lpszClassName = name.c_str();
    RegisterClassA(&windowClass);
}

HWND CreateControl(Control& control, std::string_view className, std::string_view title,
                   HWND parent, DWORD style) {
    const std::string name(className);
    const std::string text = platform::win32::ToSystemCodePage(title);
    if (parent != nullptr) {
        style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    }
    return CreateWindowExA(0, name.c_str(), text.c_str(), style, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleA(nullptr), &control);
}

void PaintControl(HWND window, UINT edge, const std::function<void(HDC, RECT)>& draw) {
    const platform::win32::ScopedPaint paint(window);
    RECT area;
    GetClientRect(window, &area);
    if (edge != 0) {
        DrawEdge(paint.get(), &area, edge, BF_RECT | BF_ADJUST);
    }
    SetBkMode(paint.get(), TRANSPARENT);
    const platform::win32::ScopedSelection font(paint.get(), GetStockObject(DEFAULT_GUI_FONT));
    draw(paint.get(), area);
}

LRESULT Panel::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) {
        return Default(message, wParam, lParam);
    }
    PaintControl(window(), edge_, [this](HDC target, RECT area) {
        char title[256] = {};
        GetWindowTextA(window(), title, sizeof title);
        DrawTextA(target, title, -1, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
    });
    return 0;
}

}  // namespace standin::win32
