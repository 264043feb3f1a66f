// The chat room behind other document windows: the client opens a window in
// front of the others, the newest or active one first, so the room is then
// not the first child of the MDI client area.
#include <string>

#include "standin/control.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

class RoomBehindAnInstantMessage : public EndToEnd {
  protected:
    // An instant message from someone arrives while the user types: its
    // window opens in front of the room, and the keys go on to the room.
    HWND InstantMessageArrives(std::string sender) {
        COPYDATASTRUCT command = {};
        command.dwData = static_cast<ULONG_PTR>(standin::control::Command::kInstantMessageArrives);
        command.cbData = static_cast<DWORD>(sender.size());
        command.lpData = sender.data();
        DWORD_PTR window = 0;
        SendMessageTimeoutA(session.frame(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&command),
                            SMTO_NORMAL, 5000, &window);
        return reinterpret_cast<HWND>(window);
    }

    HWND FirstDocument() const {
        return GetWindow(FindWindowExA(session.frame(), nullptr, "MDIClient", nullptr), GW_CHILD);
    }

    HWND Room() const { return GetParent(session.input()); }
};

TEST_F(RoomBehindAnInstantMessage, TypedLinesAreFadedAndAnnouncementsReachTheRoom) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    session.TypeWithoutEnter("hello behind");
    const HWND message = InstantMessageArrives("Jane Doe");
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(FirstDocument(), message);
    ASSERT_NE(FirstDocument(), Room());

    EXPECT_EQ(Send(""), Faded("hello behind"));
    EXPECT_EQ(FirstDocument(), message) << "the room came to the front";

    ASSERT_TRUE(session.Click(session.FaderControl("STOP")));
    EXPECT_EQ(session.NextLines(1), Lines{Announced(ui::AnnouncementLine::StopedFading)});
    EXPECT_EQ(FirstDocument(), message);
}

}  // namespace
}  // namespace e2e
