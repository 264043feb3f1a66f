#include "client/press.h"

#include <chrono>
#include <vector>

#include "client/mail.h"
#include "client/window_commands.h"
#include "tests/client/client_test_fixture.h"

namespace client {
namespace {

using platform::WindowHandle;

class PressTest : public ClientTest {
  protected:
    struct Seen {
        std::uint32_t id;
        std::uintptr_t wParam;
        bool operator==(const Seen&) const = default;
    };

    WindowHandle button = desktop.AddWindow(0, "_AOL_Icon", "",
                                            [this](WindowHandle, const platform::fake::Message& m) {
                                                seen.push_back({m.id, m.wParam});
                                                return std::intptr_t{0};
                                            });
    std::vector<Seen> seen;
};

TEST_F(PressTest, ClickAndPlainPressSendButtonDownThenUp) {
    ClickWindow(services, button);
    PressWindow(services, button);
    EXPECT_EQ(seen, (std::vector<Seen>{{platform::kWmLButtonDown, 13},
                                       {platform::kWmLButtonUp, 13},
                                       {platform::kWmLButtonDown, 0},
                                       {platform::kWmLButtonUp, 0}}));
}

TEST_F(PressTest, PostedPressArrivesOnTheNextPassOfTheEventLoop) {
    PostPressWindow(services, button);
    EXPECT_TRUE(seen.empty());
    events.ProcessPendingEvents();
    EXPECT_EQ(seen,
              (std::vector<Seen>{{platform::kWmLButtonDown, 0}, {platform::kWmLButtonUp, 0}}));
}

TEST_F(PressTest, PressingNoWindowHasNoEffect) {
    ClickWindow(services, 0);
    PressWindow(services, 0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(desktop.log().size(), 4u);
}

// As PostMessage(NULL) does, a press posted to no window lands in the
// caller's own queue: a wait for an event ends at once, and no window gets
// the press.
TEST_F(PressTest, APressPostedToNoWindowLandsInTheCallersQueue) {
    PostPressWindow(services, 0);
    const auto before = clock.Now();
    events.WaitForEvent(std::chrono::seconds(1));
    EXPECT_EQ(clock.Now(), before);
    events.ProcessPendingEvents();
    EXPECT_TRUE(seen.empty());
}

// So every caller that posts a press finds its window first.
TEST_F(PressTest, NoCallerPostsToNoWindow) {
    PressToolbarIcon7(services);
    EXPECT_FALSE(FillMail(services, "Bob", "Hello", "A line"));
    for (const platform::fake::LoggedMessage& logged : desktop.log()) {
        EXPECT_FALSE(logged.posted && logged.window == 0) << logged.id;
    }
}

}  // namespace
}  // namespace client
