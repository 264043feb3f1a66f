// The subclassing control with the real hook DLL. The watched windows live on
// a thread of their own with its own message queue, as a client's input box
// does; keys are posted to that queue as a person's typing arrives there.
#include "platform/win32/subclass_control.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::win32 {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// An edit-like window on its own thread: it keeps the text set on it and,
// for every character it handles, notes the character and the text it held.
class WindowThread {
  public:
    struct Handled {
        HWND window;
        WPARAM character;
        std::string text;
        Clock::time_point at;
    };

    WindowThread() {
        thread_ = std::thread([this] { Run(); });
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return box_ != nullptr; });
    }
    ~WindowThread() {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }

    HWND box() const { return box_; }
    HWND other() const { return other_; }

    // Posts a key as the keyboard delivers it: key down, character, key up.
    void Type(HWND window, char character) const {
        const WPARAM key = character == '\r' ? VK_RETURN : VkKeyScanA(character) & 0xFF;
        PostMessageA(window, WM_KEYDOWN, key, 1);
        PostMessageA(window, WM_CHAR, static_cast<unsigned char>(character), 1);
        PostMessageA(window, WM_KEYUP, key, 0xC0000001);
    }

    std::vector<Handled> handled() const {
        std::lock_guard lock(mutex_);
        return handled_;
    }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<WindowThread*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_CHAR && self != nullptr) {
            char text[256] = {};
            GetWindowTextA(window, text, sizeof text);
            std::lock_guard lock(self->mutex_);
            self->handled_.push_back({window, wParam, text, Clock::now()});
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    HWND Create() {
        const HWND window = CreateWindowExA(0, "SubclassTestBox", "", WS_OVERLAPPED, 0, 0, 10, 10,
                                            nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        return window;
    }

    void Run() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "SubclassTestBox";
        RegisterClassA(&windowClass);
        threadId_ = GetCurrentThreadId();
        const HWND box = Create();
        other_ = Create();
        {
            std::lock_guard lock(mutex_);
            box_ = box;
        }
        ready_.notify_all();
        // No TranslateMessage: the test posts the characters itself.
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            DispatchMessageA(&message);
        }
        DestroyWindow(box_);
        DestroyWindow(other_);
    }

    std::thread thread_;
    DWORD threadId_ = 0;
    HWND box_ = nullptr;
    HWND other_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<Handled> handled_;
};

struct Report {
    WindowHandle window;
    std::uint32_t message;
    std::int32_t wParam;
};

// The characters reported, in order.
std::string Heard(const std::vector<Report>& reports) {
    std::string characters;
    for (const Report& report : reports) {
        characters += static_cast<char>(report.wParam);
    }
    return characters;
}

class SubclassControlTest : public ::testing::Test {
  protected:
    SubclassControlTest() {
        control.SetHandler(
            [this](WindowHandle window, std::uint32_t message, std::int32_t wParam, std::int32_t) {
                reports.push_back({window, message, wParam});
                if (onReport) {
                    onReport(wParam);
                }
            });
    }

    // Lets this thread answer the hook until the window thread has handled
    // `count` characters.
    bool PumpUntilHandled(std::size_t count, Clock::duration limit = 5s) {
        const auto end = Clock::now() + limit;
        while (windows.handled().size() < count) {
            if (Clock::now() > end) {
                return false;
            }
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&message);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
        return true;
    }

    void TypeLine(HWND window, const std::string& line) {
        for (char c : line) {
            windows.Type(window, c);
        }
    }

    WindowThread windows;
    SubclassControl control;
    std::vector<Report> reports;
    std::function<void(std::int32_t)> onReport;
};

TEST_F(SubclassControlTest, ReportsEachCharacterOnceBeforeTheWindowHandlesIt) {
    ASSERT_TRUE(control.Ready()) << "fader_hook.dll must lie beside the test program";
    control.Attach(FromHwnd(windows.box()));
    EXPECT_EQ(control.Attached(), FromHwnd(windows.box()));
    // What the fader does at Enter: it rewrites the box while the box waits.
    onReport = [this](std::int32_t character) {
        if (character == 13) {
            SendMessageA(windows.box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("rewritten"));
        }
    };

    TypeLine(windows.box(), "hi\r");
    ASSERT_TRUE(PumpUntilHandled(3));

    EXPECT_EQ(Heard(reports), "hi\r");  // characters only: no key-down or key-up
    for (const Report& report : reports) {
        EXPECT_EQ(report.window, FromHwnd(windows.box()));
        EXPECT_EQ(report.message, static_cast<std::uint32_t>(WM_CHAR));
    }
    const auto handled = windows.handled();
    EXPECT_EQ(handled.back().character, 13u);
    EXPECT_EQ(handled.back().text, "rewritten");
}

TEST_F(SubclassControlTest, ReportsOnlyTheAttachedWindowAndNothingOnceDetached) {
    control.Attach(FromHwnd(windows.box()));
    TypeLine(windows.other(), "ab");
    ASSERT_TRUE(PumpUntilHandled(2));
    EXPECT_TRUE(reports.empty());

    control.Attach(FromHwnd(windows.other()));  // lets go of the box first
    TypeLine(windows.box(), "c");
    TypeLine(windows.other(), "d");
    ASSERT_TRUE(PumpUntilHandled(4));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].window, FromHwnd(windows.other()));
    EXPECT_EQ(reports[0].wParam, 'd');

    control.Attach(0);
    EXPECT_EQ(control.Attached(), 0u);
    TypeLine(windows.other(), "e\r");
    ASSERT_TRUE(PumpUntilHandled(6));
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SubclassControlTest, AWindowThatDoesNotExistLeavesTheControlDetached) {
    EXPECT_EQ(control.CheckAttach(0x7FFFFFF0), AttachFailure::kNone);
    EXPECT_EQ(control.Attach(0x7FFFFFF0), AttachFailure::kNone);
    EXPECT_EQ(control.Attached(), 0u);
    // A window of a program of the same bitness takes the hook.
    EXPECT_EQ(control.CheckAttach(FromHwnd(windows.box())), AttachFailure::kNone);
    EXPECT_EQ(control.Attached(), 0u);
}

TEST_F(SubclassControlTest, AFaderTooSlowToAnswerHoldsTheWindowOnlyForTheBoundAndWhileStuck) {
    control.Attach(FromHwnd(windows.box()));
    // A handler stuck past the bound: the window goes on without it, keys
    // that come while it is still stuck are not held up again, and it is
    // heard again as soon as it answers, without a new attachment.
    bool waitedFor = true;
    onReport = [&](std::int32_t character) {
        if (character == 'x') {
            windows.Type(windows.box(), 'y');
            std::this_thread::sleep_for(3s);
            waitedFor = control.Waiting();
        }
    };
    const auto typed = Clock::now();
    TypeLine(windows.box(), "x");
    ASSERT_TRUE(PumpUntilHandled(2));
    TypeLine(windows.box(), "z");
    ASSERT_TRUE(PumpUntilHandled(3));

    const auto handled = windows.handled();
    const auto firstWait = handled[0].at - typed;
    EXPECT_GE(firstWait, 1900ms);
    EXPECT_LT(firstWait, 2900ms);
    EXPECT_LT(handled[1].at - handled[0].at, 500ms);  // "y", while the fader is stuck
    EXPECT_EQ(Heard(reports), "xz");
    EXPECT_FALSE(waitedFor);  // too late to change the box
}

TEST_F(SubclassControlTest, AFaderThatEmptiesTheBoxAndStopsAnsweringLeavesTheTypedLine) {
    control.Attach(FromHwnd(windows.box()));
    // The fader's first write at Enter, then nothing more within the bound
    // (as when it is killed between its two writes).
    onReport = [this](std::int32_t character) {
        if (character == 13) {
            SendMessageA(windows.box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
            std::this_thread::sleep_for(2500ms);
        }
    };
    SendMessageA(windows.box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("typed line"));
    TypeLine(windows.box(), "\r");
    ASSERT_TRUE(PumpUntilHandled(1));
    EXPECT_EQ(windows.handled()[0].text, "typed line");

    // A fader in time that empties the box is left as it is.
    onReport = [this](std::int32_t) {
        SendMessageA(windows.box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    };
    TypeLine(windows.box(), "\r");
    ASSERT_TRUE(PumpUntilHandled(2));
    EXPECT_EQ(windows.handled()[1].text, "");
}

TEST_F(SubclassControlTest, AHandlerInTimeIsWaitedFor) {
    control.Attach(FromHwnd(windows.box()));
    std::vector<bool> waited;
    onReport = [&](std::int32_t) { waited.push_back(control.Waiting()); };
    TypeLine(windows.box(), "a\r");
    ASSERT_TRUE(PumpUntilHandled(2));
    EXPECT_EQ(waited, (std::vector<bool>{true, true}));
    EXPECT_FALSE(control.Waiting());  // outside a report
}

TEST_F(SubclassControlTest, EachOfTwoFadersHearsItsOwnWindowOnce) {
    SubclassControl second;
    std::vector<Report> secondReports;
    second.SetHandler(
        [&](WindowHandle window, std::uint32_t message, std::int32_t wParam, std::int32_t) {
            secondReports.push_back({window, message, wParam});
        });
    control.Attach(FromHwnd(windows.box()));
    second.Attach(FromHwnd(windows.other()));
    TypeLine(windows.box(), "a");
    TypeLine(windows.other(), "b");
    ASSERT_TRUE(PumpUntilHandled(2));
    EXPECT_EQ(Heard(reports), "a");
    EXPECT_EQ(Heard(secondReports), "b");

    // Both hooks sit on the same thread now: still one report each.
    second.Attach(FromHwnd(windows.box()));
    TypeLine(windows.box(), "c");
    ASSERT_TRUE(PumpUntilHandled(3));
    EXPECT_EQ(Heard(reports), "ac");
    EXPECT_EQ(Heard(secondReports), "bc");
}

TEST(SubclassControlLifetime, AControlThatEndsWhileAttachedLeavesTheWindowWorking) {
    WindowThread windows;
    {
        SubclassControl control;
        control.SetHandler([](WindowHandle, std::uint32_t, std::int32_t, std::int32_t) {});
        control.Attach(FromHwnd(windows.box()));
    }
    const auto typed = Clock::now();
    windows.Type(windows.box(), '\r');
    const auto end = typed + 5s;
    while (windows.handled().empty() && Clock::now() < end) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(windows.handled().size(), 1u);
    EXPECT_LT(windows.handled()[0].at - typed, 500ms);
}

}  // namespace
}  // namespace platform::win32
