// The event loop, clock and message box on the real message queue.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win32/clock.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/message_box.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {
namespace {

using namespace std::chrono_literals;

TEST(Win32Clock, RunsForwardWithTheTimeThatPasses) {
    Clock clock;
    const auto start = clock.Now();
    Sleep(30);
    const auto elapsed = clock.Now() - start;
    EXPECT_GE(elapsed, 25ms);
    EXPECT_LT(elapsed, 2s);
}

TEST(Win32EventLoop, WaitLastsTheTimeoutWhenNothingArrives) {
    EventLoop events;
    events.ProcessPendingEvents();  // nothing of earlier tests may end the wait
    Clock clock;
    const auto start = clock.Now();
    events.WaitForEvent(100ms);
    const auto waited = clock.Now() - start;
    EXPECT_GE(waited, 90ms);
    EXPECT_LT(waited, 1s);
}

TEST(Win32EventLoop, WaitEndsWhenAMessageArrivesAndAPassHandlesIt) {
    EventLoop events;
    Clock clock;
    const DWORD thread = GetCurrentThreadId();
    std::thread poster([thread] {
        Sleep(50);
        PostThreadMessageA(thread, WM_APP, 7, 0);
    });
    const auto start = clock.Now();
    events.WaitForEvent(5s);
    const auto waited = clock.Now() - start;
    poster.join();
    EXPECT_LT(waited, 2s);

    MSG message;
    EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_APP, WM_APP, PM_NOREMOVE))
        << "the wait must leave the message in the queue";
    events.ProcessPendingEvents();
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
}

TEST(Win32EventLoop, APassPutsAQuitMessageBackForTheMainLoop) {
    EventLoop events;
    PostQuitMessage(3);
    events.ProcessPendingEvents();
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
}

// What a message box showed, read while it is open, then closed with OK.
struct ShownBox {
    std::string caption;
    std::string text;
    std::vector<std::string> buttons;
    bool icon = false;
};

BOOL CALLBACK ReadControl(HWND control, LPARAM shown) {
    auto& box = *reinterpret_cast<ShownBox*>(shown);
    char className[64] = {};
    char text[256] = {};
    GetClassNameA(control, className, sizeof className);
    GetWindowTextA(control, text, sizeof text);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    if (!IsWindowVisible(control)) {
        return TRUE;
    }
    if (lstrcmpiA(className, "Button") == 0) {
        box.buttons.emplace_back(text);
    } else if (lstrcmpiA(className, "Static") == 0) {
        if ((style & SS_TYPEMASK) == SS_ICON) {
            box.icon = box.icon || SendMessageA(control, STM_GETICON, 0, 0) != 0;
        } else if (text[0] != '\0') {
            box.text = text;
        }
    }
    return TRUE;
}

TEST(Win32MessageBox, ShowsTheTextUnderTheProgramsTitleWithOnlyAnOkButton) {
    ShownBox shown;
    std::atomic<bool> found = false;
    const DWORD thread = GetCurrentThreadId();
    std::thread reader([&] {
        for (int attempt = 0; attempt < 500 && !found; ++attempt) {
            Sleep(10);
            GUITHREADINFO info = {};
            info.cbSize = sizeof info;
            if (!GetGUIThreadInfo(thread, &info) || info.hwndActive == nullptr) {
                continue;
            }
            char caption[64] = {};
            GetWindowTextA(info.hwndActive, caption, sizeof caption);
            shown.caption = caption;
            EnumChildWindows(info.hwndActive, &ReadControl, reinterpret_cast<LPARAM>(&shown));
            found = true;
            PostMessageA(info.hwndActive, WM_COMMAND, IDOK, 0);
        }
    });
    MessageBoxService(0).Show("Grüße, 5 €");
    reader.join();

    ASSERT_TRUE(found);
    EXPECT_EQ(shown.caption, "Tidewell Fader");
    EXPECT_EQ(shown.text,
              "Gr\xFC\xDF"
              "e, 5 \x80");  // as the code page writes it
    EXPECT_EQ(shown.buttons, std::vector<std::string>{"OK"});
    EXPECT_FALSE(shown.icon);
}

}  // namespace
}  // namespace platform::win32
