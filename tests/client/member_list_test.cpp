#include "client/member_list.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fake/list_box.h"
#include "tests/client/automation_fixture.h"

namespace client {
namespace {

using Names = std::vector<std::string>;

class MemberListTest : public AutomationTest {
  protected:
    Names Members() {
        GetRoomMembers(services, memory, list);
        return list.items();
    }

    void ExpectEveryHandleClosed() const {
        EXPECT_EQ(memory.openHandles(), 0u);
        EXPECT_EQ(memory.badCloses(), 0);
    }

    platform::fake::ListBox list{"left over"};
};

TEST_F(MemberListTest, ListsTheOthersLowerCasedWithoutBlanksInListOrder) {
    const auto& room = aol.AddChatRoom();
    client.AddWelcome("Bob Smith");
    for (const char* name : {"Jane Doe", "Bob Smith", " X  Y Z ", "ÄRGER Ümlaut", "bob smith"}) {
        client.AddMember(room, name);
    }
    // The user's own name is compared letter case included.
    EXPECT_EQ(Members(), (Names{"janedoe", "xyz", "ärgerümlaut", "bobsmith"}));
    EXPECT_EQ(memory.opens(), 1);
    ExpectEveryHandleClosed();
}

TEST_F(MemberListTest, TheUserAloneGivesAnEmptyList) {
    const auto& room = aol.AddChatRoom();
    client.AddWelcome("Solo");
    client.AddMember(room, "Solo");
    EXPECT_EQ(Members(), Names{});
    ExpectEveryHandleClosed();
}

TEST_F(MemberListTest, WithoutARoomTheListEndsUpEmptyAndNoProcessIsOpened) {
    client.AddWelcome("Bob");
    EXPECT_EQ(Members(), Names{});
    EXPECT_EQ(memory.opens(), 0);
}

TEST_F(MemberListTest, AProcessThatCannotBeOpenedGivesAnEmptyList) {
    const auto& room = aol.AddChatRoom();
    client.AddMember(room, "Jane");
    platform::fake::ProcessMemory otherMachine;  // knows no process of the client
    GetRoomMembers(services, otherMachine, list);
    EXPECT_EQ(list.items(), Names{});
    EXPECT_EQ(otherMachine.reads(), 0);
}

TEST_F(MemberListTest, ANameThatFillsItsSixteenBytesIsTakenWhole) {
    const auto& room = aol.AddChatRoom();
    client.AddMember(room, "ABCDEFGHIJKLMNOP");
    client.AddMember(room, "Fifteen Letters");
    EXPECT_EQ(Members(), (Names{"abcdefghijklmnop", "fifteenletters"}));
}

TEST_F(MemberListTest, WithoutAWelcomeWindowUnreadableEntriesArePassedOver) {
    const auto& room = aol.AddChatRoom();
    client.AddMember(room, "Me Myself");
    aol.AddMemberEntry(room, 0x7000'0000);  // no memory there
    aol.AddMemberEntry(room, 0xFFFF'FFF0);  // its name record address would pass 2^32
    client.AddMember(room, "Jane");
    EXPECT_EQ(Members(), (Names{"memyself", "jane"}));
    ExpectEveryHandleClosed();
}

TEST_F(MemberListTest, WithAWelcomeWindowAnUnreadableEntryIsListedAsAnEmptyName) {
    const auto& room = aol.AddChatRoom();
    client.AddWelcome("Me");
    aol.AddMemberEntry(room, 0x7000'0000);
    EXPECT_EQ(Members(), Names{""});
}

TEST_F(MemberListTest, TheProcessIsClosedWhenTheTargetListFails) {
    class FullList : public platform::fake::ListBox {
      public:
        void AddItem(std::string_view) override { throw std::length_error("list full"); }
    } full;
    const auto& room = aol.AddChatRoom();
    client.AddMember(room, "Jane");
    EXPECT_THROW(GetRoomMembers(services, memory, full), std::length_error);
    EXPECT_EQ(memory.opens(), 1);
    ExpectEveryHandleClosed();
}

struct WelcomeCase {
    std::vector<const char*> titles;  // document windows in window order
    const char* name;
};

TEST_F(MemberListTest, UserScreenNameComesFromTheFirstWelcomeTitle) {
    const WelcomeCase cases[] = {
        {{"Welcome, Bob Smith!"}, "Bob Smith"},
        {{"Town Square", "Welcome, Ann!", "Welcome, Bob!"}, "Ann"},
        {{"Welcome, Ann! Mail!"}, "Ann"},
        {{"Welcome, !"}, ""},
        {{"welcome, Ann!", "WELCOME, Bob!"}, ""},
        // Without the closing "!" the end of the name is not known.
        {{"Welcome, Ann", "Welcome, Bob!"}, "Bob"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        platform::fake::System fresh;
        standin::ChatClient other(fresh.desktop);
        for (const char* title : c.titles) {
            other.AddDocument(title);
        }
        EXPECT_EQ(UserScreenName(fresh.services), c.name) << (c.titles.empty() ? "" : c.titles[0]);
    }
}

}  // namespace
}  // namespace client
