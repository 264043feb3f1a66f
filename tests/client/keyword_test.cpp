#include "client/keyword.h"

#include "client/chat_send.h"
#include "standin/chat_client.h"
#include "tests/client/client_test_fixture.h"

namespace client {
namespace {

TEST_F(ClientTest, KeywordGoTypesTheKeywordBlankAndEnterIntoTheAddressBox) {
    standin::ChatClient aol(desktop);
    desktop.SetStoredText(aol.addressBox(), "old address");
    KeywordGo(services, "im");

    EXPECT_EQ(aol.keywords(), std::vector<std::string>{"im"});
    ASSERT_EQ(desktop.log().size(), 3u);
    for (const auto& message : desktop.log()) {
        EXPECT_EQ(message.window, aol.addressBox());
    }
    EXPECT_EQ(desktop.log()[0].id, platform::kWmSetText);
    EXPECT_EQ(desktop.log()[0].text, "im");
    EXPECT_EQ(desktop.log()[1].wParam, 32u);
    EXPECT_EQ(desktop.log()[2].wParam, 13u);
    EXPECT_EQ(events.passes(), 0);
}

TEST_F(ClientTest, KeywordGoTwiceGoesToEachInTurn) {
    standin::ChatClient aol(desktop);
    KeywordGo(services, "BuddyView");
    KeywordGo(services, "http://www.example.com/fader");
    EXPECT_EQ(aol.keywords(),
              (std::vector<std::string>{"BuddyView", "http://www.example.com/fader"}));
}

TEST_F(ClientTest, KeywordGoWithAnEmptyTextStillTypesBlankAndEnter) {
    standin::ChatClient aol(desktop);
    KeywordGo(services, "");
    ASSERT_EQ(desktop.log().size(), 3u);
    EXPECT_EQ(desktop.log()[0].window, aol.addressBox());
    EXPECT_EQ(desktop.log()[0].text, "");
    EXPECT_EQ(desktop.log()[2].wParam, 13u);
    EXPECT_TRUE(aol.keywords().empty());
}

TEST_F(ClientTest, KeywordGoNeedsTheFrameTitleWithTwoBlanks) {
    standin::ChatClient aol(desktop, {.frameTitle = "America Online"});
    aol.AddChatRoom();
    KeywordGo(services, "im");
    EXPECT_TRUE(aol.keywords().empty());
    for (const auto& message : desktop.log()) {
        EXPECT_EQ(message.window, 0u);
    }
    ChatSend(services, "the room is still found");
    EXPECT_EQ(aol.roomLines().size(), 1u);
}

}  // namespace
}  // namespace client
