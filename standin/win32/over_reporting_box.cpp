#include "standin/win32/over_reporting_box.h"

#include <string>

#include "platform/win32/system_code_page.h"

namespace standin::win32 {

namespace {

constexpr char kClass[] = "OverReportingBox";

LRESULT CALLBACK Procedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT answer = DefWindowProcA(box, message, wParam, lParam);
    return message == WM_GETTEXTLENGTH ? answer + GetWindowLongPtrA(box, GWLP_USERDATA) : answer;
}

}  // namespace

HWND AddOverReportingBox(HWND parent, std::string_view text, int extra) {
    if (GetWindowThreadProcessId(parent, nullptr) != GetCurrentThreadId()) {
        return nullptr;
    }
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassA(&windowClass);  // fails, harmlessly, from the second box on
    const std::string bytes = platform::win32::ToSystemCodePage(text);
    HWND box = CreateWindowExA(0, kClass, bytes.c_str(), WS_CHILD, 0, 0, 0, 0, parent, nullptr,
                               windowClass.hInstance, nullptr);
    SetWindowLongPtrA(box, GWLP_USERDATA, extra);
    return box;
}

}  // namespace standin::win32
