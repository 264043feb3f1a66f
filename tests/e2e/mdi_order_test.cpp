// The chat room behind other document windows: the client opens a window in
// front of the others, the newest or active one first, so the room is then
// not the first child of the MDI client area.
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

using RoomBehindAnInstantMessage = EndToEnd;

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
