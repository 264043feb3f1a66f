// The instant messages where the fake's clock shows how long they wait, or
// where only the fake can set the client up; the rest runs on both backends
// in client_conformance.cpp.
#include "client/instant_message.h"

#include <chrono>
#include <string>
#include <vector>

#include "client/wait_until.h"
#include "client/window_search.h"
#include "tests/client/automation_fixture.h"

namespace client {
namespace {

using platform::WindowHandle;
using standin::AfterSend;
using standin::SentInstantMessage;
using std::chrono::milliseconds;

class InstantMessageTest : public AutomationTest {
  protected:
    WindowHandle MessageWindow() {
        return FindChildByTitle(services, aol.mdiClient(), "Send Instant Message");
    }

    const std::vector<SentInstantMessage> hello{{"Jane Doe", "Grüße, Jane!"}};
};

TEST_F(InstantMessageTest, AWindowThatNeverOpensIsGivenUpOnWithoutSpinning) {
    client.SetOpensWindows(false);
    EXPECT_EQ(SendInstantMessage(services, "Jane", "hi"), SendOutcome::kNoWindow);
    EXPECT_EQ(clock.Now(), kWindowOpenLimit);
    // One look at the windows for every poll interval, not a busy loop.
    EXPECT_LE(events.passes(), kWindowOpenLimit / kClientPollInterval + 1);
    EXPECT_TRUE(client.instantMessages().empty());
}

TEST_F(InstantMessageTest, AClientThatDoesNotAnswerIsGivenUpOnAndItsWindowLeftOpen) {
    client.SetAfterInstantMessage(AfterSend::kNothing);
    EXPECT_EQ(SendInstantMessage(services, "Jane Doe", "Grüße, Jane!"), SendOutcome::kNoAnswer);
    EXPECT_EQ(client.instantMessages(), hello);
    EXPECT_NE(MessageWindow(), 0u);
    // The window opened after 300 ms; then 0.01 seconds before the press.
    EXPECT_EQ(clock.Now(), milliseconds(310) + kSendAnswerLimit);
}

TEST_F(InstantMessageTest, WithoutTheClientNothingIsSentAndNothingWaitedFor) {
    platform::fake::System empty;
    EXPECT_EQ(SendInstantMessage(empty.services, "Jane", "hi"), SendOutcome::kNoWindow);
    EXPECT_EQ(SendInstantMessageFromBuddyList(empty.services, "Jane", "hi"),
              SendOutcome::kNoWindow);
    EXPECT_EQ(empty.clock.Now(), milliseconds(0));
    EXPECT_TRUE(empty.desktop.log().empty());
}

TEST_F(InstantMessageTest, FromTheBuddyListGivesUpWhenTheListNeverOpens) {
    client.SetOpensWindows(false);
    EXPECT_EQ(SendInstantMessageFromBuddyList(services, "Jane", "hi"), SendOutcome::kNoWindow);
    EXPECT_EQ(clock.Now(), kWindowOpenLimit);
}

}  // namespace
}  // namespace client
