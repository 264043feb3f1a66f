#include "standin/chat_client.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/chat_room.h"
#include "client/chat_send.h"
#include "client/client_windows.h"
#include "client/keyword.h"
#include "client/window_search.h"
#include "platform/fake/system.h"

namespace standin {
namespace {

using platform::WindowHandle;

class ChatClientTest : public ::testing::Test {
  protected:
    void SendChar(WindowHandle box, std::uintptr_t code) {
        desktop.Send(box, platform::kWmChar, code, 0);
    }

    platform::fake::System system;
    platform::fake::Desktop& desktop = system.desktop;
    ChatClient aol{desktop};
};

TEST_F(ChatClientTest, TheClientRoutinesFindItsWindows) {
    aol.AddDocument("Welcome, Bob!");
    const auto& room = aol.AddChatRoom("Lobby");
    const platform::Services& services = system.services;
    EXPECT_EQ(client::FindMainFrame(services), aol.frame());
    EXPECT_EQ(client::FindChatRoom(services), room.window);
    EXPECT_EQ(client::GetCaption(services, room.window), "Lobby");
    EXPECT_EQ(client::ChatInputWindow(services), room.input);
    EXPECT_EQ(client::FindChildByClass(services, room.window, client::kListBoxClass), room.members);
    // The room's windows belong to the client's process, not to ours.
    EXPECT_EQ(desktop.ProcessIdOf(room.input), ChatClient::kProcessId);
    EXPECT_NE(desktop.ProcessIdOf(room.input), platform::fake::kOwnProcessId);
    // Sending a line through the routines reaches the room.
    client::ChatSend(services, "hello");
    system.events.ProcessPendingEvents();
    EXPECT_EQ(room.lines, std::vector<std::string>{"hello"});
}

TEST_F(ChatClientTest, AKeywordGoesThroughTheToolbarsAddressBox) {
    client::KeywordGo(system.services, "aol://1722:Lobby");
    system.events.ProcessPendingEvents();
    EXPECT_EQ(aol.keywords(), std::vector<std::string>{"aol://1722:Lobby"});
}

TEST_F(ChatClientTest, EnterInTheInputBoxSendsItsTextAsOneLineAndEmptiesIt) {
    const auto& room = aol.AddChatRoom();
    desktop.SendText(room.input, platform::kWmSetText, 0, "Grüße");
    SendChar(room.input, 13);
    aol.Type(room.input, "héllo!\b?\r");
    system.events.ProcessPendingEvents();

    EXPECT_EQ(aol.roomLines(), (std::vector<std::string>{"Grüße", "héllo?"}));
    EXPECT_EQ(desktop.Text(room.input), "");
}

TEST_F(ChatClientTest, EachRoomKeepsItsOwnLines) {
    const auto& one = aol.AddChatRoom("One");
    const auto& two = aol.AddChatRoom("Two");
    aol.Type(two.input, "to two\r");
    system.events.ProcessPendingEvents();
    EXPECT_TRUE(one.lines.empty());
    EXPECT_EQ(two.lines, std::vector<std::string>{"to two"});
}

TEST_F(ChatClientTest, AnObserverOfTheInputBoxActsBeforeTheBoxSends) {
    const auto& room = aol.AddChatRoom();
    std::vector<std::uintptr_t> keys;
    desktop.AddObserver(room.input, [&](WindowHandle box, const platform::fake::Message& m) {
        if (m.id == platform::kWmKeyDown || m.id == platform::kWmChar ||
            m.id == platform::kWmKeyUp) {
            keys.push_back(m.wParam);
        }
        if (m.id == platform::kWmChar && m.wParam == 13) {
            desktop.SendText(box, platform::kWmSetText, 0, "<b>" + desktop.Text(box) + "</b>");
        }
    });
    aol.Type(room.input, "hi\r");
    system.events.ProcessPendingEvents();

    EXPECT_EQ(aol.roomLines(), std::vector<std::string>{"<b>hi</b>"});
    EXPECT_EQ(keys, (std::vector<std::uintptr_t>{'h', 'i', 13, 13, 13}));
}

TEST_F(ChatClientTest, TheAddressBoxGoesToItsKeywordOnEnter) {
    const WindowHandle box = aol.addressBox();
    desktop.SendText(box, platform::kWmSetText, 0, "im");
    SendChar(box, ' ');
    SendChar(box, 13);
    desktop.SendText(box, platform::kWmSetText, 0, "");
    aol.Type(box, "aol://1722:Lobby\r");
    system.events.ProcessPendingEvents();
    desktop.SendText(box, platform::kWmSetText, 0, " ");
    SendChar(box, 13);  // a blank box goes nowhere

    EXPECT_EQ(aol.keywords(), (std::vector<std::string>{"im", "aol://1722:Lobby"}));
}

TEST_F(ChatClientTest, TheMemberListAnswersWithItsEntriesItemData) {
    const auto& room = aol.AddChatRoom();
    aol.AddMemberEntry(room, 0x00401000);
    aol.AddMemberEntry(room, 0xFFFFFFF0);
    EXPECT_EQ(desktop.Send(room.members, platform::kLbGetCount, 0, 0), 2);
    EXPECT_EQ(desktop.Send(room.members, platform::kLbGetItemData, 0, 0), 0x00401000);
    // Addresses are 32-bit, whatever the size of the answer.
    EXPECT_EQ(static_cast<std::uint32_t>(
                  desktop.Send(room.members, platform::kLbGetItemData, 1, 0).value_or(0)),
              0xFFFFFFF0u);
    EXPECT_EQ(desktop.Send(room.members, platform::kLbGetItemData, 2, 0), -1);  // LB_ERR
}

}  // namespace
}  // namespace standin
