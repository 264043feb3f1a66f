// The member list where only the fake can fail it; the rest runs on both
// backends in client_conformance.cpp.
#include "client/member_list.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fake/list_box.h"
#include "tests/client/automation_fixture.h"

namespace client {
namespace {

using platform::WindowHandle;
using MemberListTest = AutomationTest;

TEST_F(MemberListTest, AProcessThatCannotBeOpenedGivesAnEmptyList) {
    const auto& room = aol.AddChatRoom();
    client.AddMember(room, "Jane");
    platform::fake::ListBox list{"left over"};
    platform::fake::ProcessMemory otherMachine;  // knows no process of the client
    GetRoomMembers(services, otherMachine, list);
    EXPECT_EQ(list.items(), std::vector<std::string>{});
    EXPECT_EQ(otherMachine.reads(), 0);
}

int ItemDataQuestions(const platform::fake::Desktop& desktop) {
    int asked = 0;
    for (const auto& m : desktop.log()) {
        asked += m.id == platform::kLbGetItemData ? 1 : 0;
    }
    return asked;
}

// The count comes from the client: one that no room can have is no list,
// and is not walked entry by entry.
TEST_F(MemberListTest, ACountNoRoomCanHaveGivesNoList) {
    const std::uint32_t jane = client.AddMember(aol.AddChatRoom("Elsewhere"), "Jane");
    for (const std::intptr_t count : {std::intptr_t{-1}, std::intptr_t{5000}, INTPTR_MAX}) {
        const WindowHandle room = aol.AddDocument("Lobby", {"RICHCNTL", "RICHCNTL"});
        desktop.AddWindow(
            room, "_AOL_Listbox", "",
            [&](WindowHandle, const platform::fake::Message& m) -> std::intptr_t {
                return m.id == platform::kLbGetCount ? count : jane;
            },
            standin::ChatClient::kProcessId);
        desktop.ClearLog();
        platform::fake::ListBox list{"left over"};
        GetRoomMembers(services, memory, list);
        EXPECT_EQ(list.items(), std::vector<std::string>{}) << count;
        EXPECT_EQ(ItemDataQuestions(desktop), 0) << count;
    }
}

// A client that stops answering would cost the wait for every entry left.
TEST_F(MemberListTest, AClientThatStopsAnsweringIsNotAskedForTheRest) {
    const auto& room = aol.AddChatRoom();
    for (const char* name : {"Ann", "Bob", "Cy", "Dee"}) {
        client.AddMember(room, name);
    }
    desktop.AddObserver(room.members, [&](WindowHandle, const platform::fake::Message& m) {
        if (m.id == platform::kLbGetItemData && m.wParam == 1) {
            desktop.SetAnswering(standin::ChatClient::kProcessId, false);
        }
    });
    desktop.ClearLog();
    platform::fake::ListBox list;
    GetRoomMembers(services, memory, list);
    EXPECT_EQ(list.items(), (std::vector<std::string>{"ann", "bob"}));
    EXPECT_EQ(ItemDataQuestions(desktop), 3);
}

}  // namespace
}  // namespace client
