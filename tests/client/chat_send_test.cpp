#include "client/chat_send.h"

#include <chrono>

#include "standin/chat_client.h"
#include "tests/client/client_test_fixture.h"

namespace client {
namespace {

using std::chrono::milliseconds;

class ChatSendTest : public ClientTest {
  protected:
    standin::ChatClient aol{desktop};
};

TEST_F(ChatSendTest, PutsExactlyOneLineIntoTheRoomAndWaits) {
    const auto& room = aol.AddChatRoom();
    aol.Type(room.input, "half-typed");
    events.ProcessPendingEvents();
    desktop.ClearLog();

    ChatSend(services, "Hello, Grüße €");

    EXPECT_EQ(aol.roomLines(), std::vector<std::string>{"Hello, Grüße €"});
    EXPECT_EQ(desktop.Text(room.input), "");
    ASSERT_EQ(desktop.log().size(), 2u);
    EXPECT_EQ(desktop.log()[0].window, room.input);
    EXPECT_EQ(desktop.log()[0].id, platform::kWmSetText);
    EXPECT_EQ(desktop.log()[1].id, platform::kWmChar);
    EXPECT_EQ(desktop.log()[1].wParam, 13u);
    EXPECT_EQ(clock.Now(), milliseconds(79));
}

TEST_F(ChatSendTest, SendsAnEmptyLineAndMarkupUnchanged) {
    aol.AddChatRoom();
    ChatSend(services, "");
    ChatSend(services, "<b>www.example.com</b>");
    EXPECT_EQ(aol.roomLines(), (std::vector<std::string>{"", "<b>www.example.com</b>"}));
}

TEST_F(ChatSendTest, WithoutARoomSendsNothingAndDoesNotWait) {
    ChatSend(services, "lost");
    EXPECT_TRUE(desktop.log().empty());
    EXPECT_EQ(clock.Now(), milliseconds(0));
    EXPECT_EQ(events.passes(), 100);  // the search for the room
}

// No window took the line, so no Enter goes anywhere.
TEST_F(ChatSendTest, ARoomWithOneRichTextChildGetsNothingButTheWaitStillRuns) {
    aol.AddDocument("Half a room", {"RICHCNTL", "_AOL_Listbox"});
    ChatSend(services, "lost");
    ASSERT_EQ(desktop.log().size(), 1u);
    EXPECT_EQ(desktop.log()[0].window, 0u);
    EXPECT_EQ(desktop.log()[0].id, platform::kWmSetText);
    EXPECT_EQ(clock.Now(), milliseconds(79));
}

TEST_F(ChatSendTest, AClientThatDoesNotTakeTheLineGetsNoEnter) {
    const auto& room = aol.AddChatRoom();
    aol.Type(room.input, "half-typed");
    events.ProcessPendingEvents();
    desktop.ClearLog();

    desktop.SetAnswering(standin::ChatClient::kProcessId, false);
    ChatSend(services, "lost");
    desktop.SetAnswering(standin::ChatClient::kProcessId, true);

    ASSERT_EQ(desktop.log().size(), 1u);
    EXPECT_EQ(desktop.log()[0].id, platform::kWmSetText);
    EXPECT_EQ(desktop.Text(room.input), "half-typed");
    EXPECT_EQ(aol.roomLines(), std::vector<std::string>{});
    EXPECT_EQ(clock.Now(), milliseconds(79));
}

TEST_F(ChatSendTest, LinesSentFromAnEventDuringTheWaitArriveAfterTheFirst) {
    aol.AddChatRoom();
    events.PostAfter(milliseconds(40), [&] { ChatSend(services, "second"); });
    ChatSend(services, "first");
    EXPECT_EQ(aol.roomLines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(clock.Now(), milliseconds(40 + 79));
}

}  // namespace
}  // namespace client
