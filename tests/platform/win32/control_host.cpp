#include "tests/platform/win32/control_host.h"

#include <richedit.h>

#include <gtest/gtest.h>

#include "platform/win32/rich_text_control.h"

namespace platform::win32 {

ControlHost::ControlHost()
    : window_(CreateWindowExW(0, L"STATIC", L"Controls under test", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                              300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)) {
    EXPECT_NE(window_.get(), nullptr);
}

HWND ControlHost::AddRichEdit() {
    const wchar_t* richEdit = RichEditClass();
    EXPECT_NE(richEdit, nullptr) << "no rich edit library";
    HWND control =
        CreateWindowExW(0, richEdit, L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 380, 120,
                        window_.get(), nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(control, nullptr);
    CHARFORMAT2W format = {};
    format.cbSize = sizeof format;
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_COLOR | CFM_FACE |
                    CFM_SIZE | CFM_CHARSET;
    format.dwEffects = CFE_AUTOCOLOR;
    format.yHeight = 200;  // twips
    format.bCharSet = DEFAULT_CHARSET;
    wcscpy(format.szFaceName, L"Arial");
    EXPECT_TRUE(
        SendMessageW(control, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
    return control;
}

HWND ControlHost::AddListBox() {
    HWND list =
        CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | LBS_STANDARD, 0, 130, 380, 120,
                        window_.get(), nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(list, nullptr);
    return list;
}

}  // namespace platform::win32
