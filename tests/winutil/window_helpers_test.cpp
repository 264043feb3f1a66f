#include "winutil/window_helpers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/system.h"

namespace winutil {
namespace {

using platform::WindowHandle;

class WindowHelpersTest : public ::testing::Test {
  protected:
    WindowHandle Add(WindowHandle parent, std::string_view className) {
        return desktop.AddWindow(parent, className, "");
    }

    // A top-level window with children of the given classes.
    WindowHandle AddWithChildren(std::string_view className,
                                 const std::vector<std::string_view>& children) {
        const WindowHandle window = Add(0, className);
        for (const auto child : children) {
            Add(window, child);
        }
        return window;
    }

    platform::fake::System system;
    platform::fake::Desktop& desktop = system.desktop;
    const platform::Services& services = system.services;
};

TEST_F(WindowHelpersTest, DragFormLetsEventsRunThenHandsTheDragToTheTitleBar) {
    std::vector<std::string> order;
    const WindowHandle form = desktop.AddWindow(
        0, "ThunderRT6FormDC", "Fader", [&](WindowHandle, const platform::fake::Message& m) {
            if (m.id == platform::kWmNcLButtonDown) {
                order.push_back("captures released: " + std::to_string(desktop.captureReleases()));
            }
            return std::intptr_t{0};
        });
    system.events.Post([&] { order.push_back("event"); });
    DragForm(services, form);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "captures released: 1"}));
    ASSERT_EQ(desktop.log().size(), 1u);
    EXPECT_EQ(desktop.log()[0].wParam, platform::kHtCaption);
    EXPECT_EQ(desktop.log()[0].lParam, 0);
    EXPECT_FALSE(desktop.log()[0].posted);
}

TEST_F(WindowHelpersTest, ClickStartButtonPostsThePressAndTheLetterR) {
    const WindowHandle taskbar = AddWithChildren("Shell_TrayWnd", {"TrayNotifyWnd", "Button"});
    const WindowHandle start = desktop.FindChild(taskbar, 0, "Button", std::nullopt);
    EXPECT_TRUE(ClickStartButton(services));
    struct Posted {
        std::uint32_t id;
        std::uintptr_t wParam;
        bool operator==(const Posted&) const = default;
    };
    std::vector<Posted> posted;
    for (const auto& m : desktop.log()) {
        EXPECT_EQ(m.window, start);
        EXPECT_TRUE(m.posted);
        EXPECT_EQ(m.lParam, 0);
        posted.push_back({m.id, m.wParam});
    }
    EXPECT_EQ(posted, (std::vector<Posted>{{platform::kWmLButtonDown, 0},
                                           {platform::kWmLButtonUp, 0},
                                           {platform::kWmChar, 82}}));
}

TEST_F(WindowHelpersTest, ClickStartButtonPostsNothingWithoutTheTaskbarsButton) {
    Add(0, "Button");  // a top-level button is not the taskbar's
    EXPECT_FALSE(ClickStartButton(services));
    AddWithChildren("Shell_TrayWnd", {"TrayNotifyWnd"});
    EXPECT_FALSE(ClickStartButton(services));
    EXPECT_TRUE(desktop.log().empty());
}

TEST_F(WindowHelpersTest, FindDesktopWebViewWalksFromTheBrowserWindowToOneWithTheAtlChild) {
    EXPECT_EQ(FindDesktopWebView(services), 0u);
    AddWithChildren("SHELLDLL_DefView", {"Internet Explorer_Server"});  // not the desktop's
    const WindowHandle view = Add(Add(0, "Progman"), "SHELLDLL_DefView");
    const WindowHandle before = Add(view, "SysListView32");
    Add(before, "ATL:79F6B760");  // ahead of the browser window: not looked at
    const WindowHandle browser = Add(view, "Internet Explorer_Server");
    EXPECT_EQ(FindDesktopWebView(services), 0u);

    const WindowHandle after = Add(view, "Other");
    Add(after, "ATL:79F6B760");
    EXPECT_EQ(FindDesktopWebView(services), after);
    Add(browser, "atl:79f6b760");
    EXPECT_EQ(FindDesktopWebView(services), browser);
}

TEST_F(WindowHelpersTest, FindExplorerWindowWalksOnFromTheFirstFolderWindow) {
    const std::vector<std::string_view> parts = {"Worker", "msctls_statusbar32",
                                                 "SHELLDLL_DefView"};
    const WindowHandle explorer = AddWithChildren("ExploreWClass", parts);
    EXPECT_EQ(FindExplorerWindow(services), 0u);  // the walk starts at a folder window

    const WindowHandle lower = AddWithChildren("CabinetWClass", parts);
    EXPECT_EQ(FindExplorerWindow(services), lower);
    const WindowHandle upper = AddWithChildren("CabinetWClass", parts);
    EXPECT_EQ(FindExplorerWindow(services), upper);

    const WindowHandle incomplete =
        AddWithChildren("CabinetWClass", {"Worker", "SHELLDLL_DefView"});
    EXPECT_EQ(FindExplorerWindow(services), upper);
    // After the first folder window, a window of any class is taken.
    desktop.SetWindowPos(explorer, incomplete, 0, 0, 0, 0,
                         platform::kSwpNoMove | platform::kSwpNoSize);
    EXPECT_EQ(FindExplorerWindow(services), explorer);
}

}  // namespace
}  // namespace winutil
