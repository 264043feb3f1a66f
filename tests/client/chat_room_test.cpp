#include "client/chat_room.h"

#include "standin/chat_client.h"
#include "tests/client/client_test_fixture.h"

namespace client {
namespace {

using platform::WindowHandle;

class ChatRoomTest : public ClientTest {
  protected:
    standin::ChatClient aol{desktop};
};

TEST(ChatRoomWithoutClient, CostsAllHundredPassesAndFindsNothing) {
    platform::fake::System system;
    EXPECT_EQ(FindChatRoom(system.services), 0u);
    EXPECT_EQ(system.events.passes(), 100);
    EXPECT_EQ(ChatInputWindow(system.services), 0u);
}

TEST_F(ChatRoomTest, ARoomThatIsTheFirstChildIsFoundWithoutAPass) {
    const auto& room = aol.AddChatRoom();
    EXPECT_EQ(FindChatRoom(services), room.window);
    EXPECT_EQ(events.passes(), 0);
    EXPECT_EQ(ChatInputWindow(services), room.input);
}

TEST_F(ChatRoomTest, DocumentsWithOnlyOneOfTheTwoChildrenArePassedOver) {
    // Each window opened later comes in front of the room.
    const auto& room = aol.AddChatRoom();
    aol.AddDocument("Rich text only", {"RICHCNTL", "RICHCNTL"});
    aol.AddDocument("List only", {"_AOL_Listbox"});
    EXPECT_EQ(FindChatRoom(services), room.window);
    EXPECT_EQ(events.passes(), 2);  // one for each window after the first
}

// The conformance table has two rooms; here the lower one is raised.
TEST_F(ChatRoomTest, ARoomRaisedInFrontOfAnotherIsTheChatRoom) {
    const auto& lobby = aol.AddChatRoom("Lobby");
    aol.AddChatRoom("Other");
    desktop.SetWindowPos(lobby.window, platform::kHwndTop, 0, 0, 0, 0,
                         platform::kSwpNoMove | platform::kSwpNoSize);
    EXPECT_EQ(FindChatRoom(services), lobby.window);
    EXPECT_EQ(ChatInputWindow(services), lobby.input);
}

TEST_F(ChatRoomTest, TheFrameIsTakenByClassWhateverItsTitle) {
    platform::fake::System other;
    standin::ChatClient renamed(other.desktop, {.frameTitle = "America Online"});
    const auto& room = renamed.AddChatRoom();
    EXPECT_EQ(FindChatRoom(other.services), room.window);
}

// The area is the frame's first child whose class begins with "MDIClient",
// by the class test of every search of the tree, not an exact class match.
TEST_F(ChatRoomTest, TheAreaIsTheFramesFirstChildWhoseClassBeginsWithMdiClient) {
    const WindowHandle frame = desktop.AddWindow(0, "AOL Frame25", "America  Online");
    const WindowHandle area = desktop.AddWindow(frame, "mdiclient2", "");
    desktop.AddWindow(frame, "MDIClient", "");
    const WindowHandle room = desktop.AddWindow(area, "AOL Child", "Lobby");
    desktop.AddWindow(room, "RICHCNTL", "");
    desktop.AddWindow(room, "_AOL_Listbox", "");
    EXPECT_EQ(FindChatRoom(services), room);
}

TEST_F(ChatRoomTest, EventsRunDuringTheSearchAndMayCloseTheWindowItStandsOn) {
    const auto& room = aol.AddChatRoom();
    const WindowHandle decoy = aol.AddDocument("Decoy");
    // The first pass closes the window the walk stands on, which then has no
    // next sibling: the walk runs out without finding the room.
    events.Post([&] { desktop.Send(decoy, platform::kWmClose, 0, 0); });
    EXPECT_EQ(FindChatRoom(services), 0u);
    EXPECT_EQ(events.passes(), 100);
    EXPECT_EQ(FindChatRoom(services), room.window);
    EXPECT_EQ(events.passes(), 100);
}

TEST_F(ChatRoomTest, ARoomWithOneRichTextChildHasNoInputBox) {
    const WindowHandle half = aol.AddDocument("Half a room", {"RICHCNTL", "_AOL_Listbox"});
    EXPECT_EQ(FindChatRoom(services), half);
    EXPECT_EQ(ChatInputWindow(services), 0u);
}

TEST_F(ChatRoomTest, WithoutARoomTheInputSearchFallsToTheTopLevelWindows) {
    // The window manager's rule for a null parent, left as it is.
    const WindowHandle first = desktop.AddWindow(0, "RICHCNTL", "");
    EXPECT_EQ(ChatInputWindow(services), 0u);
    desktop.AddWindow(0, "RICHCNTL", "");  // opens on top, so the first is now the second
    EXPECT_EQ(ChatInputWindow(services), first);
}

}  // namespace
}  // namespace client
