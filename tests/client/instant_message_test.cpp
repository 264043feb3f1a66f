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

    int ClosesSent() const {
        int closes = 0;
        for (const auto& m : desktop.log()) {
            closes += m.id == platform::kWmClose ? 1 : 0;
        }
        return closes;
    }

    const std::vector<SentInstantMessage> hello{{"Jane Doe", "Grüße, Jane!"}};
};

TEST_F(InstantMessageTest, TheClientClosesTheWindowItselfAndNothingIsClosedForIt) {
    EXPECT_EQ(SendInstantMessage(services, "Jane Doe", "Grüße, Jane!"), SendOutcome::kWindowClosed);
    EXPECT_EQ(aol.keywords(), std::vector<std::string>{"im"});
    EXPECT_EQ(client.instantMessages(), hello);
    EXPECT_EQ(MessageWindow(), 0u);
    EXPECT_EQ(ClosesSent(), 0);
}

TEST_F(InstantMessageTest, TheClientsMessageBoxIsClosedWithTheMessageWindow) {
    client.SetAfterInstantMessage(AfterSend::kMessageBox);
    EXPECT_EQ(SendInstantMessage(services, "Jane Doe", "Grüße, Jane!"), SendOutcome::kMessageBox);
    EXPECT_EQ(client.instantMessages(), hello);
    EXPECT_EQ(desktop.FindTopLevel("#32770", "America Online"), 0u);
    EXPECT_EQ(MessageWindow(), 0u);
    EXPECT_EQ(ClosesSent(), 2);
}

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

TEST_F(InstantMessageTest, FromTheBuddyListOpensTheListOnlyWhenItIsNotOnScreen) {
    for (const bool listOnScreen : {false, true}) {
        platform::fake::System fresh;
        platform::fake::ProcessMemory freshMemory;
        standin::ChatClient other(fresh.desktop);
        standin::AutomationWindows windows(other, fresh.desktop, fresh.events, freshMemory);
        if (listOnScreen) {
            windows.OpenBuddyList();
        }
        EXPECT_EQ(SendInstantMessageFromBuddyList(fresh.services, "Jane Doe", "Grüße, Jane!"),
                  SendOutcome::kWindowClosed);
        EXPECT_EQ(windows.instantMessages(), hello) << listOnScreen;
        EXPECT_EQ(other.keywords(), listOnScreen ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"BuddyView"});
    }
}

TEST_F(InstantMessageTest, FromTheBuddyListGivesUpWhenTheListNeverOpens) {
    client.SetOpensWindows(false);
    EXPECT_EQ(SendInstantMessageFromBuddyList(services, "Jane", "hi"), SendOutcome::kNoWindow);
    EXPECT_EQ(clock.Now(), kWindowOpenLimit);
}

TEST_F(InstantMessageTest, FindBuddyListTakesOnlyACompleteWindowWithItsTitle) {
    const auto& room = aol.AddChatRoom();  // has the same three kinds of child
    EXPECT_EQ(FindBuddyList(services), 0u);

    aol.AddDocument("Buddy List Window", {"_AOL_Static", "_AOL_Listbox"});
    aol.AddDocument("Buddy List Window Setup", {"_AOL_Static", "_AOL_Listbox", "_AOL_Icon"});
    desktop.SetWindowPos(room.window, platform::kHwndBottom, 0, 0, 0, 0,
                         platform::kSwpNoMove | platform::kSwpNoSize);
    EXPECT_EQ(FindBuddyList(services), 0u);

    const WindowHandle buddies = client.OpenBuddyList().window;
    EXPECT_EQ(FindBuddyList(services), buddies);
}

}  // namespace
}  // namespace client
