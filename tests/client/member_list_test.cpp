// The member list where only the fake can fail it; the rest runs on both
// backends in client_conformance.cpp.
#include "client/member_list.h"

#include <string>
#include <vector>

#include "platform/fake/list_box.h"
#include "tests/client/automation_fixture.h"

namespace client {
namespace {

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

}  // namespace
}  // namespace client
