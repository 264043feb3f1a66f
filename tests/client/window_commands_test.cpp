#include "client/window_commands.h"

#include <functional>
#include <string>
#include <vector>

#include "client/chat_room.h"
#include "client/keyword.h"
#include "platform/codepage.h"
#include "standin/chat_client.h"
#include "tests/client/client_test_fixture.h"

namespace client {
namespace {

using platform::WindowHandle;

class WindowCommandsTest : public ClientTest {
  protected:
    struct Press {
        WindowHandle window;
        std::uint32_t id;
        std::uintptr_t wParam;
        bool posted;
        bool operator==(const Press&) const = default;
    };

    std::vector<Press> Presses() const {
        std::vector<Press> presses;
        for (const auto& m : desktop.log()) {
            presses.push_back({m.window, m.id, m.wParam, m.posted});
        }
        return presses;
    }

    static std::vector<Press> PressOf(WindowHandle window, std::uintptr_t wParam,
                                      bool posted = false) {
        return {{window, platform::kWmLButtonDown, wParam, posted},
                {window, platform::kWmLButtonUp, wParam, posted}};
    }

    void PutOnTop(WindowHandle window) {
        desktop.SetWindowPos(window, platform::kHwndTop, 0, 0, 0, 0,
                             platform::kSwpNoMove | platform::kSwpNoSize);
    }

    standin::ChatClient aol{desktop};
};

TEST_F(WindowCommandsTest, RoomButtonsArePressedByPlaceWhateverTheClassesInBetween) {
    const WindowHandle room =
        aol.AddDocument("Room", {"RICHCNTL", "_AOL_Listbox", "RICHCNTL", "_AOL_Icon", "_AOL_Static",
                                 "_AOL_Combobox", "_AOL_Icon", "_AOL_Icon"});
    std::vector<WindowHandle> kids;
    for (WindowHandle w = desktop.FirstChild(room); w != 0; w = desktop.NextSibling(w)) {
        kids.push_back(w);
    }
    struct Case {
        const char* name;
        std::function<void(const platform::Services&)> command;
        WindowHandle target;
        std::uintptr_t wParam;
    };
    const Case cases[] = {
        {"icon 1", PressRoomIcon1, kids[3], 0},
        {"icon 2", PressRoomIcon2, kids[4], 13},
        {"icon 3", PressRoomIcon3, kids[5], 0},
        {"icon 4", PressRoomIcon4, kids[6], 0},
        // The class test ignores letter case.
        {"combo", PressRoomCombo, kids[5], 0},
    };
    for (const auto& c : cases) {
        desktop.ClearLog();
        c.command(services);
        EXPECT_EQ(Presses(), PressOf(c.target, c.wParam)) << c.name;
    }
}

TEST_F(WindowCommandsTest, WithoutARoomTheRoomButtonsPressNoWindow) {
    PressRoomIcon3(services);
    EXPECT_EQ(Presses(), PressOf(0, 0));
}

TEST_F(WindowCommandsTest, SetRoomLabelWritesTheRoomsStaticChild) {
    const auto& room = aol.AddChatRoom("Lobby");
    SetRoomLabel(services, "Grüße");
    EXPECT_EQ(desktop.Text(desktop.FindChild(room.window, 0, "_AOL_Static", std::nullopt)),
              "Grüße");
}

TEST_F(WindowCommandsTest, TopWindowCommandsActOnTheTopDocumentOnlyWhileInARoom) {
    const WindowHandle welcome = aol.AddDocument("Welcome, Bob!");
    SetTopWindowTitle(services, "Renamed");
    MaximizeTopWindow(services);
    EXPECT_EQ(desktop.Text(welcome), "Welcome, Bob!");
    EXPECT_EQ(desktop.LastShowCommand(welcome), platform::kSwShow);

    const auto& room = aol.AddChatRoom("Lobby");
    PutOnTop(room.window);
    MaximizeTopWindow(services);
    EXPECT_EQ(desktop.LastShowCommand(room.window), platform::kSwShowMaximized);

    PutOnTop(welcome);
    MaximizeTopWindow(services);
    EXPECT_EQ(desktop.LastShowCommand(welcome), platform::kSwShowMaximized);
    MinimizeTopWindow(services);
    EXPECT_EQ(desktop.LastShowCommand(welcome), platform::kSwShowMinimized);
    SetTopWindowTitle(services, "Renamed");
    EXPECT_EQ(desktop.Text(welcome), "Renamed");
    EXPECT_EQ(desktop.Text(room.window), "Lobby");
    EXPECT_EQ(desktop.LastShowCommand(room.window), platform::kSwShowMaximized);
}

TEST_F(WindowCommandsTest, ARetitledClientStillHasItsRoomButNoLongerItsKeywords) {
    aol.AddChatRoom();
    SetClientTitle(services, "Mine");
    EXPECT_EQ(desktop.Text(aol.frame()), "Mine");
    EXPECT_NE(FindChatRoom(services), 0u);
    KeywordGo(services, "im");
    EXPECT_TRUE(aol.keywords().empty());
}

TEST_F(WindowCommandsTest, PressToolbarIcon7PostsAPressToTheSeventhToolbarButton) {
    PressToolbarIcon7(services);
    EXPECT_EQ(Presses(), PressOf(aol.toolbarIcons()[6], 0, true));
}

TEST_F(WindowCommandsTest, PressToolbarIcon7PressesNothingOnAToolbarOfFewerButtons) {
    platform::fake::System other;
    auto& d = other.desktop;
    const WindowHandle frame = d.AddWindow(0, "AOL Frame25", "America  Online");
    const WindowHandle inner =
        d.AddWindow(d.AddWindow(frame, "AOL Toolbar", ""), "_AOL_Toolbar", "");
    for (int i = 0; i < 3; ++i) {
        d.AddWindow(inner, "_AOL_Icon", "");
    }
    PressToolbarIcon7(other.services);
    EXPECT_TRUE(d.log().empty());
}

TEST_F(WindowCommandsTest, SendCannedLineSendsTheClientsLineByteForByte) {
    aol.AddChatRoom();
    SendCannedLine(services);
    const std::string line =
        "<body bgcolor=#fffffe link=#00FF00><font color=#ff9900></b></i></u>[dask mirel]k"
        "\u2039-\u00B4\u00AF`v\u00AC\u203Atazu <b>\u2022</b> links blue";
    EXPECT_EQ(aol.roomLines(), std::vector<std::string>{line});
    // Every character of it has its place in the code page.
    EXPECT_EQ(platform::FromCodePage(platform::ToCodePage(line)), line);
}

}  // namespace
}  // namespace client
