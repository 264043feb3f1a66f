// Text to and from the system's ANSI code page, in whichever code page the
// test runs (FADER_CODE_PAGE, when set, names the one it must run in).
#include "platform/win32/system_code_page.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/window_manager.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {
namespace {

struct Case {
    std::string utf8;
    std::string bytes;
};

std::vector<Case> CasesOf(UINT codePage) {
    switch (codePage) {
        case 1252:
            return {{"café €", "caf\xE9 \x80"},
                    {"´`·\u00AD›", "\xB4\x60\xB7\xAD\x9B"},
                    {"Œuvre", "\x8Cuvre"}};
        case 932:
            return {{"日本", "\x93\xFA\x96\x7B"},
                    // Trail bytes in the ASCII range: "A" and "\".
                    {"アソ表", "\x83\x41\x83\x5C\x95\x5C"},
                    {"ｶﾅ a", "\xB6\xC5 a"}};
        case 1251:
            return {{"Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
                    {"Ёж €", "\xA8\xE6 \x88"},
                    {"·\u00AD›", "\xB7\xAD\x9B"}};
        default:
            return {};
    }
}

TEST(SystemCodePage, ConvertsBothWaysInTheSystemsCodePage) {
    if (const char* expected = std::getenv("FADER_CODE_PAGE")) {
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)));
    }
    const std::vector<Case> cases = CasesOf(GetACP());
    ASSERT_FALSE(cases.empty()) << "no cases for code page " << GetACP();
    for (const Case& c : cases) {
        EXPECT_EQ(ToSystemCodePage(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(FromSystemCodePage(c.bytes), c.utf8) << c.utf8;
    }
}

// The window manager's text goes through the same conversion: into and out
// of a window's messages, and names read out of another program's memory.
TEST(SystemCodePage, IsTheWindowManagersCodePage) {
    WindowManager windows;
    const ScopedWindow owned(CreateWindowExA(0, "EDIT", "", WS_OVERLAPPED, 0, 0, 100, 20, nullptr,
                                             nullptr, GetModuleHandleA(nullptr), nullptr));
    const HWND edit = owned.get();
    ASSERT_NE(edit, nullptr);
    for (const Case& c : CasesOf(GetACP())) {
        windows.SendText(FromHwnd(edit), kWmSetText, 0, c.utf8);
        char bytes[64] = {};
        GetWindowTextA(edit, bytes, sizeof bytes);
        EXPECT_EQ(std::string(bytes), c.bytes) << c.utf8;
        EXPECT_EQ(windows.WindowTextLength(FromHwnd(edit)), static_cast<int>(c.bytes.size()));
        std::string buffer(c.bytes.size(), ' ');
        windows.SendWithBuffer(FromHwnd(edit), kWmGetText, buffer.size() + 1, buffer);
        EXPECT_EQ(buffer, c.utf8);
        EXPECT_EQ(windows.DecodeText(c.bytes), c.utf8);
    }
}

TEST(SystemCodePage, KeepsNulBytesAndReplacesIllFormedText) {
    EXPECT_EQ(FromSystemCodePage(std::string("a\0 b", 4)), std::string("a\0 b", 4));
    EXPECT_EQ(ToSystemCodePage(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(ToSystemCodePage("a\xFF"
                               "b"),
              "a?b");
    // No code page of the tests has it, and none gets a look-alike.
    EXPECT_EQ(ToSystemCodePage("ħ!"), "?!");
    EXPECT_EQ(ToSystemCodePage(""), "");
    EXPECT_EQ(FromSystemCodePage(""), "");
}

}  // namespace
}  // namespace platform::win32
