#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/system.h"
#include "tests/platform/window_manager_conformance.h"

namespace platform::fake {
namespace {

using conformance::Backend;
using conformance::WindowManagerConformance;

class FakeBackend : public Backend {
  public:
    WindowManager& windows() override { return system_.desktop; }
    platform::EventLoop& events() override { return system_.events; }

    WindowHandle Create(WindowHandle parent, std::string_view className,
                        std::string_view title) override {
        auto& desktop = system_.desktop;
        return desktop.AddWindow(parent, className, title,
                                 [this, &desktop](WindowHandle window, const Message& message) {
                                     received_[window][message.id].emplace_back(message.wParam,
                                                                                message.lParam);
                                     return desktop.DefaultProcedure(window, message);
                                 });
    }

    void Destroy(WindowHandle window) override { system_.desktop.DestroyWindow(window); }

    std::vector<std::pair<std::uintptr_t, std::intptr_t>> Received(WindowHandle window,
                                                                   std::uint32_t message) override {
        return received_[window][message];
    }

  private:
    System system_;
    std::map<WindowHandle,
             std::map<std::uint32_t, std::vector<std::pair<std::uintptr_t, std::intptr_t>>>>
        received_;
};

INSTANTIATE_TEST_SUITE_P(FakeDesktop, WindowManagerConformance,
                         ::testing::Values([] { return std::make_unique<FakeBackend>(); }));

// What the fake adds for tests: the message log, observers, and an event
// loop whose waits move a manual clock.
class FakeDesktopTest : public ::testing::Test {
  protected:
    System system;
    Desktop& desktop = system.desktop;
};

TEST_F(FakeDesktopTest, LogsEveryMessageWhetherOrNotAWindowTookIt) {
    const WindowHandle w = desktop.AddWindow(0, "Box", "");
    desktop.SendText(w, kWmSetText, 0, "naïve Ω");
    desktop.Send(0, kWmChar, 13, 0);
    desktop.Post(w, kWmLButtonDown, 0, 0);

    ASSERT_EQ(desktop.log().size(), 3u);
    EXPECT_EQ(desktop.log()[0].window, w);
    EXPECT_EQ(desktop.log()[0].text, "naïve ?");  // as the window received it
    EXPECT_EQ(desktop.log()[1].window, 0u);
    EXPECT_EQ(desktop.log()[1].wParam, 13u);
    EXPECT_TRUE(desktop.log()[2].posted);
}

// A process that does not answer: its windows take no sent message, and a
// message lost then stays lost once it answers again.
TEST_F(FakeDesktopTest, AProcessThatDoesNotAnswerLosesTheMessagesSentToIt) {
    int handled = 0;
    const auto counting = [&](WindowHandle window, const Message& message) {
        ++handled;
        return desktop.DefaultProcedure(window, message);
    };
    const WindowHandle hung = desktop.AddWindow(0, "Box", "before", counting, 7);
    const WindowHandle other = desktop.AddWindow(0, "Box", "", counting, 8);
    desktop.SetAnswering(7, false);

    EXPECT_EQ(desktop.Send(hung, kWmUser, 0, 0), std::nullopt);
    EXPECT_EQ(desktop.SendText(hung, kWmSetText, 0, "after"), std::nullopt);
    std::string buffer = "  ";
    EXPECT_EQ(desktop.SendWithBuffer(hung, kWmGetText, 3, buffer), std::nullopt);
    EXPECT_EQ(buffer, "  ");
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(desktop.log().size(), 3u);
    EXPECT_EQ(desktop.SendText(other, kWmSetText, 0, "answered"), 1);

    desktop.SetAnswering(7, true);
    EXPECT_EQ(desktop.Text(hung), "before");
    EXPECT_EQ(desktop.Send(hung, kWmUser, 0, 0), 0);
    EXPECT_EQ(handled, 2);
}

TEST_F(FakeDesktopTest, ObserversSeeSentAndPostedMessagesBeforeTheProcedure) {
    std::vector<std::string> seen;
    const WindowHandle w =
        desktop.AddWindow(0, "Box", "", [&](WindowHandle window, const Message& message) {
            seen.push_back("procedure " + std::to_string(message.id));
            return desktop.DefaultProcedure(window, message);
        });
    const int id = desktop.AddObserver(w, [&](WindowHandle window, const Message& message) {
        seen.push_back("observer " + std::to_string(message.id) + " " + desktop.Text(window));
    });
    desktop.SetStoredText(w, "typed");

    desktop.Send(w, kWmChar, 13, 0);
    desktop.Post(w, kWmKeyUp, 13, 0);
    system.events.ProcessPendingEvents();
    desktop.RemoveObserver(id);
    desktop.Send(w, kWmChar, 13, 0);

    EXPECT_EQ(seen,
              (std::vector<std::string>{"observer 258 typed", "procedure 258", "observer 257 typed",
                                        "procedure 257", "procedure 258"}));
}

TEST_F(FakeDesktopTest, CloseDestroysTheWindowWithItsChildren) {
    const WindowHandle top = desktop.AddWindow(0, "Top", "");
    const WindowHandle child = desktop.AddWindow(top, "Child", "");
    desktop.Send(top, kWmClose, 0, 0);
    EXPECT_FALSE(desktop.Exists(top));
    EXPECT_FALSE(desktop.Exists(child));
}

TEST_F(FakeDesktopTest, APostedMessageToAWindowThatWentIsDropped) {
    int handled = 0;
    const WindowHandle w = desktop.AddWindow(0, "Box", "", [&](WindowHandle, const Message&) {
        ++handled;
        return std::intptr_t{0};
    });
    desktop.Post(w, kWmUser, 0, 0);
    desktop.DestroyWindow(w);
    system.events.ProcessPendingEvents();
    EXPECT_EQ(handled, 0);
}

TEST_F(FakeDesktopTest, TopmostWindowsStayAheadOfTheOthers) {
    const WindowHandle a = desktop.AddWindow(0, "A", "");
    const WindowHandle b = desktop.AddWindow(0, "B", "");  // top-level windows open on top
    EXPECT_EQ(desktop.FindTopLevel(std::nullopt, std::nullopt), b);

    desktop.SetWindowPos(a, kHwndTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    const WindowHandle c = desktop.AddWindow(0, "C", "");
    desktop.SetWindowPos(c, kHwndTop, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    EXPECT_TRUE(desktop.IsTopmost(a));
    EXPECT_EQ(desktop.FindTopLevel(std::nullopt, std::nullopt), a);
    EXPECT_EQ(desktop.NextSibling(a), c);
}

TEST(FakeEventLoop, WaitMovesTheClockToTheNextTimedEventOrByTheTimeout) {
    Clock clock;
    EventLoop events(clock);
    int ran = 0;
    events.PostAfter(std::chrono::milliseconds(300), [&] { ++ran; });

    events.WaitForEvent(std::chrono::milliseconds(1000));
    EXPECT_EQ(clock.Now(), std::chrono::milliseconds(300));
    EXPECT_EQ(ran, 0);  // a wait does not handle the event
    events.WaitForEvent(std::chrono::milliseconds(1000));
    EXPECT_EQ(clock.Now(), std::chrono::milliseconds(300));  // one is pending
    events.ProcessPendingEvents();
    EXPECT_EQ(ran, 1);

    events.WaitForEvent(std::chrono::milliseconds(50));
    EXPECT_EQ(clock.Now(), std::chrono::milliseconds(350));
}

TEST(FakeEventLoop, HandlersPostedDuringAPassRunOnTheNext) {
    EventLoop events;
    std::vector<int> order;
    events.Post([&] {
        order.push_back(1);
        events.Post([&] { order.push_back(3); });
    });
    events.Post([&] { order.push_back(2); });
    events.ProcessPendingEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    events.ProcessPendingEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(events.passes(), 2);
}

}  // namespace
}  // namespace platform::fake
