// The subclassing control with the real hook DLL. The watched windows live on
// a thread of their own with its own message queue, as a client's input box
// does; keys are posted to that queue as a person's typing arrives there.
#include "platform/win32/subclass_control.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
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

    // Every text the box was given with WM_SETTEXT, in order.
    std::vector<std::string> written() const {
        std::lock_guard lock(mutex_);
        return written_;
    }

    std::string Text(HWND window) const {
        char text[256] = {};
        GetWindowTextA(window, text, sizeof text);
        return text;
    }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<WindowThread*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message == WM_SETTEXT && self != nullptr && window == self->box_) {
            std::lock_guard lock(self->mutex_);
            self->written_.emplace_back(reinterpret_cast<const char*>(lParam));
        }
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
        // Windows are destroyed on the thread that made them: here, at the end.
        const ScopedWindow box(Create());
        const ScopedWindow other(Create());
        other_ = other.get();
        {
            std::lock_guard lock(mutex_);
            box_ = box.get();
        }
        ready_.notify_all();
        // No TranslateMessage: the test posts the characters itself.
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            DispatchMessageA(&message);
        }
    }

    std::thread thread_;
    DWORD threadId_ = 0;
    HWND box_ = nullptr;
    HWND other_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<Handled> handled_;
    std::vector<std::string> written_;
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

// Lets this thread answer the hook until the window has handled `count` characters.
bool PumpUntil(const WindowThread& windows, std::size_t count, Clock::duration limit) {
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

    bool PumpUntilHandled(std::size_t count, Clock::duration limit = 5s) {
        return PumpUntil(windows, count, limit);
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
    ASSERT_EQ(control.Attach(FromHwnd(windows.box())), AttachFailure::kNone)
        << "fader_hook.dll must lie beside the test program";
    EXPECT_EQ(control.Attached(), FromHwnd(windows.box()));
    // What the fader does at Enter: it rewrites the box while the box waits.
    onReport = [this](std::int32_t character) {
        if (character == 13) {
            control.SetText(FromHwnd(windows.box()), "");
            control.SetText(FromHwnd(windows.box()), "rewritten");
            // Another window, even of the same thread, is not written.
            control.SetText(FromHwnd(windows.other()), "elsewhere");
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
    EXPECT_EQ(windows.written(), (std::vector<std::string>{"", "rewritten"}));
    EXPECT_EQ(windows.Text(windows.other()), "");
    // Outside a report nothing is written.
    control.SetText(FromHwnd(windows.box()), "outside");
    EXPECT_EQ(windows.Text(windows.box()), "rewritten");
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

TEST_F(SubclassControlTest, ALineGoesOutOnTheWindowsThreadAfterTheKeysTakenBeforeIt) {
    ASSERT_EQ(control.Attach(FromHwnd(windows.box())), AttachFailure::kNone);
    TypeLine(windows.box(), "hi\r");
    // The keys' reports come while the line waits for its turn.
    ASSERT_TRUE(control.SendLine("announced"));
    ASSERT_TRUE(PumpUntilHandled(4));

    EXPECT_EQ(Heard(reports), "hi\r");  // the line's own Enter is no report
    const auto handled = windows.handled();
    ASSERT_EQ(handled.size(), 4u);
    EXPECT_EQ(handled[2].character, 13u);
    EXPECT_EQ(handled[2].text, "");
    EXPECT_EQ(handled[3].character, 13u);
    EXPECT_EQ(handled[3].text, "announced");
    EXPECT_EQ(windows.written(), (std::vector<std::string>{"announced"}));
}

TEST_F(SubclassControlTest, ALineItCannotSendIsLeftToTheCaller) {
    EXPECT_FALSE(control.SendLine("detached"));
    ASSERT_EQ(control.Attach(FromHwnd(windows.box())), AttachFailure::kNone);
    EXPECT_FALSE(control.SendLine(std::string(hook::kLineRoom, 'x')));
    control.Attach(0);
    EXPECT_FALSE(control.SendLine("detached again"));
    EXPECT_TRUE(windows.written().empty());
}

TEST_F(SubclassControlTest, AWindowThatDoesNotExistLeavesTheControlDetached) {
    EXPECT_EQ(control.CheckAttach(0x7FFFFFF0), AttachFailure::kNone);
    EXPECT_EQ(control.Attach(0x7FFFFFF0), AttachFailure::kNone);
    EXPECT_EQ(control.Attached(), 0u);
    // A window of a program of the same bitness takes the hook.
    EXPECT_EQ(control.CheckAttach(FromHwnd(windows.box())), AttachFailure::kNone);
    EXPECT_EQ(control.Attached(), 0u);
}

TEST_F(SubclassControlTest, AFaderTooSlowToAnswerHoldsTheWindowOnlyForTheBoundAndWritesNothing) {
    control.Attach(FromHwnd(windows.box()));
    // A handler stuck past the bound: the window goes on without it and
    // with its own text, keys that come while it is still stuck are not
    // held up again, and it is heard again as soon as it answers, without
    // a new attachment. What it wrote for the key it was late for never
    // reaches the window.
    onReport = [&](std::int32_t character) {
        if (character == 'x') {
            control.SetText(FromHwnd(windows.box()), "");
            windows.Type(windows.box(), 'y');
            std::this_thread::sleep_for(3s);
            control.SetText(FromHwnd(windows.box()), "late");
        }
    };
    SendMessageA(windows.box(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("typed"));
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
    for (const auto& key : handled) {
        EXPECT_EQ(key.text, "typed");
    }
    EXPECT_EQ(windows.written(), (std::vector<std::string>{"typed"}));
}

// A fader whose handler lets its events run while it is stuck answers
// every other message at once, but not the report: it stays stuck, and
// costs each later key a moment only, until it answers a report again.
TEST_F(SubclassControlTest, OnlyAnAnsweredReportEndsTheShortWait) {
    control.Attach(FromHwnd(windows.box()));
    bool stuck = true;
    onReport = [&](std::int32_t character) {
        if (character == 'a' || (stuck && character == 'b')) {
            const auto until = Clock::now() + 2500ms;
            while (Clock::now() < until) {
                MSG message;
                while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                    DispatchMessageA(&message);
                }
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            }
        }
    };
    TypeLine(windows.box(), "a");
    ASSERT_TRUE(PumpUntilHandled(1));
    const auto stuckAt = Clock::now();
    TypeLine(windows.box(), "bbbb");
    ASSERT_TRUE(PumpUntilHandled(5));  // returns once the late handlers have
    EXPECT_LT(windows.handled()[4].at - stuckAt, 1500ms);
    stuck = false;
    TypeLine(windows.box(), "c");
    ASSERT_TRUE(PumpUntilHandled(6));
    EXPECT_EQ(Heard(reports).back(), 'c');
    // Answered again: the full bound from now on.
    onReport = [&](std::int32_t) { std::this_thread::sleep_for(500ms); };
    const auto slowAt = Clock::now();
    TypeLine(windows.box(), "d");
    ASSERT_TRUE(PumpUntilHandled(7));
    EXPECT_GE(Clock::now() - slowAt, 450ms);
    EXPECT_EQ(Heard(reports).back(), 'd');
}

TEST_F(SubclassControlTest, AHandlerInTimeHasItsTextsWrittenInOrder) {
    control.Attach(FromHwnd(windows.box()));
    onReport = [&](std::int32_t character) {
        control.SetText(FromHwnd(windows.box()), "");
        control.SetText(FromHwnd(windows.box()),
                        std::string(1, static_cast<char>(character)) + "!");
    };
    TypeLine(windows.box(), "a\r");
    ASSERT_TRUE(PumpUntilHandled(2));
    EXPECT_EQ(windows.handled()[0].text, "a!");
    EXPECT_EQ(windows.handled()[1].text, "\r!");
    EXPECT_EQ(windows.written(), (std::vector<std::string>{"", "a!", "", "\r!"}));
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

// A control on a thread of its own whose handler takes far longer than the
// bound over every report.
class StuckFader {
  public:
    explicit StuckFader(HWND box) {
        thread_ = std::thread([this, box] {
            SubclassControl control;
            control.SetHandler([](WindowHandle, std::uint32_t, std::int32_t, std::int32_t) {
                std::this_thread::sleep_for(6s);
            });
            control.Attach(FromHwnd(box));
            threadId_ = GetCurrentThreadId();
            attached_.release();
            MSG message;
            while (GetMessageA(&message, nullptr, 0, 0) > 0) {
                DispatchMessageA(&message);
            }
        });
        attached_.acquire();
    }
    ~StuckFader() {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }

  private:
    std::thread thread_;
    std::atomic<DWORD> threadId_{0};
    std::binary_semaphore attached_{0};
};

// More faders on one box than the hook ever kept room for (sixteen) and
// more of them stuck than it ever remembered (eight): every live one hears
// every key once, and every stuck one costs a later key a moment only.
TEST(SubclassControlLimits, EveryFaderIsHeardAndNoStuckOneIsForgotten) {
    WindowThread windows;
    constexpr int kLive = 20;
    constexpr int kStuck = 9;
    std::vector<std::unique_ptr<SubclassControl>> live;
    std::vector<std::string> heard(kLive);
    for (int i = 0; i < kLive; ++i) {
        auto& control = *live.emplace_back(std::make_unique<SubclassControl>());
        control.SetHandler([&heard, i](WindowHandle, std::uint32_t, std::int32_t character,
                                       std::int32_t) { heard[i] += static_cast<char>(character); });
        ASSERT_EQ(control.Attach(FromHwnd(windows.box())), AttachFailure::kNone);
    }
    windows.Type(windows.box(), 'a');
    ASSERT_TRUE(PumpUntil(windows, 1, 5s));
    for (const std::string& one : heard) {
        EXPECT_EQ(one, "a");
    }

    std::vector<std::unique_ptr<StuckFader>> stuck;
    for (int i = 0; i < kStuck; ++i) {
        stuck.push_back(std::make_unique<StuckFader>(windows.box()));
    }
    // The first key waits out the bound of each stuck fader once.
    windows.Type(windows.box(), 'b');
    ASSERT_TRUE(PumpUntil(windows, 2, 30s));
    const auto second = Clock::now();
    windows.Type(windows.box(), 'c');
    ASSERT_TRUE(PumpUntil(windows, 3, 30s));
    EXPECT_LT(windows.handled()[2].at - second, 1900ms);
    for (const std::string& one : heard) {
        EXPECT_EQ(one, "abc");
    }
}

// Five faders on one box that never answer in time: the first key waits
// out one bound for them all, and each key after it the short one.
TEST(SubclassControlLimits, StuckFadersShareOneDeadlinePerKey) {
    WindowThread windows;
    std::vector<std::unique_ptr<StuckFader>> stuck;
    for (int i = 0; i < 5; ++i) {
        stuck.push_back(std::make_unique<StuckFader>(windows.box()));
    }
    const auto first = Clock::now();
    windows.Type(windows.box(), 'a');
    ASSERT_TRUE(PumpUntil(windows, 1, 15s));
    EXPECT_LE(windows.handled()[0].at - first, 2100ms);
    const auto second = Clock::now();
    windows.Type(windows.box(), 'b');
    ASSERT_TRUE(PumpUntil(windows, 2, 15s));
    EXPECT_LE(windows.handled()[1].at - second, 150ms);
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

// The views of the controls' shared blocks mapped in this process: by the
// controls themselves, and by the hook on every thread it reported from.
int MappedBlocks() {
    int count = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (auto* at = static_cast<const char*>(nullptr);
         VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.Type == MEM_MAPPED && region.State == MEM_COMMIT &&
            region.AllocationBase == region.BaseAddress &&
            region.RegionSize >= sizeof(hook::SinkBlock) &&
            region.RegionSize < sizeof(hook::SinkBlock) + 0x10000) {
            ++count;
        }
    }
    return count;
}

TEST(SubclassControlLifetime, TheHookFreesWhatEveryThreadHeldWhenItIsUnloaded) {
    WindowThread first;
    WindowThread second;
    const int before = MappedBlocks();
    {
        SubclassControl one;
        SubclassControl two;
        for (SubclassControl* control : {&one, &two}) {
            control->SetHandler([](WindowHandle, std::uint32_t, std::int32_t, std::int32_t) {});
        }
        one.Attach(FromHwnd(first.box()));
        two.Attach(FromHwnd(second.box()));
        first.Type(first.box(), 'a');
        second.Type(second.box(), 'b');
        ASSERT_TRUE(PumpUntil(first, 1, 5s));
        ASSERT_TRUE(PumpUntil(second, 1, 5s));
        // The controls' two, and both on each of the two threads.
        EXPECT_EQ(MappedBlocks(), before + 6);
    }
    // The threads go on; the DLL has gone, and nothing of it stays.
    ASSERT_EQ(GetModuleHandleW(hook::kHookDllName), nullptr);
    EXPECT_EQ(MappedBlocks(), before);
}

TEST(SubclassControlRefusals, RightsAndBitnessDecideBeforeTheHookIsTried) {
    constexpr DWORD kMedium = SECURITY_MANDATORY_MEDIUM_RID;
    constexpr DWORD kHigh = SECURITY_MANDATORY_HIGH_RID;
    struct Rights {
        std::optional<DWORD> own;
        std::optional<DWORD> client;
        AttachFailure expected;
    };
    for (const Rights& rights : {
             Rights{kMedium, kMedium, AttachFailure::kNone},
             Rights{kHigh, kMedium, AttachFailure::kFaderElevated},
             Rights{kMedium, kHigh, AttachFailure::kClientElevated},
             // A client whose rights cannot be read: said as it is.
             Rights{kMedium, std::nullopt, AttachFailure::kClientRightsUnknown},
             // A system without integrity levels, as Wine is.
             Rights{std::nullopt, std::nullopt, AttachFailure::kNone},
         }) {
        EXPECT_EQ(CompareRights(rights.own, rights.client), rights.expected);
    }
    struct Bitness {
        bool own64;
        std::optional<Machine> client;
        AttachFailure expected;
    };
    for (const Bitness& bitness : {
             Bitness{true, Machine::kX64, AttachFailure::kNone},
             Bitness{false, Machine::kX86, AttachFailure::kNone},
             Bitness{true, Machine::kX86, AttachFailure::kClientIs32Bit},
             Bitness{false, Machine::kX64, AttachFailure::kClientIs64Bit},
             // An ARM client is neither.
             Bitness{true, Machine::kArm, AttachFailure::kClientIsArm},
             Bitness{false, Machine::kArm, AttachFailure::kClientIsArm},
             Bitness{true, std::nullopt, AttachFailure::kClientBitnessUnknown},
             Bitness{false, std::nullopt, AttachFailure::kClientBitnessUnknown},
         }) {
        EXPECT_EQ(CompareBitness(bitness.own64, bitness.client), bitness.expected);
    }
}

}  // namespace
}  // namespace platform::win32
