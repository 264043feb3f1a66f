#include "client/press.h"

#include <vector>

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
    PostPressWindow(services, 0);
    events.ProcessPendingEvents();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(desktop.log().size(), 6u);
}

}  // namespace
}  // namespace client
