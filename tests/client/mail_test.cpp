// Mail where the fake's clock shows how long it waits, or where only the
// fake can set the client up; the rest runs on both backends in
// client_conformance.cpp.
#include "client/mail.h"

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
using standin::SentMail;
using std::chrono::milliseconds;

using MailTest = AutomationTest;

TEST_F(MailTest, SendMailGivesUpOnAMailWindowThatNeverOpens) {
    client.SetOpensWindows(false);
    EXPECT_EQ(SendMail(services, "Jane", "Hi", "Text"), SendOutcome::kNoWindow);
    EXPECT_EQ(clock.Now(), kWindowOpenLimit);
    EXPECT_TRUE(client.mails().empty());
}

TEST_F(MailTest, SendMailGivesUpOnAClientThatDoesNotAnswerAndLeavesTheMailOpen) {
    client.SetAfterMail(AfterSend::kNothing);
    EXPECT_EQ(SendMail(services, "Jane Doe", "Grüße", "Text"), SendOutcome::kNoAnswer);
    EXPECT_EQ(client.mails(), (std::vector<SentMail>{{"Jane Doe", "Grüße", "Text"}}));
    EXPECT_NE(FindChildByTitle(services, aol.mdiClient(), "Write Mail"), 0u);
    // The window opened after 300 ms and was sent at once.
    EXPECT_EQ(clock.Now(), milliseconds(300) + kSendAnswerLimit);
}

// The fourteenth button is walked to as the next one after the one before,
// 13 times; past the last button the search gives none and then starts again
// at the first. The window is ready when the walk ends on a button other
// than the second.
TEST(FillMail, TakesTheWindowAsReadyWhereTheWalkToTheFourteenthButtonEnds) {
    const struct {
        int buttons;
        bool ready;
    } cases[] = {
        {14, true},   // the fourteenth
        {13, false},  // past the last: none
        {12, true},   // round to the first
        {11, false},  // round to the second
        {6, false},   // round twice, then past the last
        {4, true},    // round twice to the fourth
        {3, false},   // round three times to the second
    };
    for (const auto& c : cases) {
        platform::fake::System system;
        platform::fake::ProcessMemory memory;
        standin::ChatClient aol{system.desktop};
        standin::AutomationWindows client{aol, system.desktop, system.events, memory};
        client.SetOpensWindows(false);
        std::vector<std::string_view> children = {"_AOL_Edit", "_AOL_Edit", "_AOL_Edit", "RICHCNTL",
                                                  "_AOL_Combobox"};
        children.insert(children.end(), static_cast<std::size_t>(c.buttons), "_AOL_Icon");
        const WindowHandle mail = aol.AddDocument("Write Mail", children);
        EXPECT_EQ(FillMail(system.services, "Jane", "Hi", "Text"), c.ready) << c.buttons;
        const WindowHandle recipient = system.desktop.FindChild(mail, 0, "_AOL_Edit", std::nullopt);
        EXPECT_EQ(system.desktop.Text(recipient), c.ready ? "Jane" : "") << c.buttons;
        if (!c.ready) {
            EXPECT_EQ(system.clock.Now(), kWindowOpenLimit) << c.buttons;
        }
    }
}

}  // namespace
}  // namespace client
