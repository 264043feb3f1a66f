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

class MailTest : public AutomationTest {
  protected:
    WindowHandle Document(std::string_view title) {
        return FindChildByTitle(services, aol.mdiClient(), title);
    }

    std::vector<WindowHandle> ClosedWindows() const {
        std::vector<WindowHandle> closed;
        for (const auto& m : desktop.log()) {
            if (m.id == platform::kWmClose) {
                closed.push_back(m.window);
            }
        }
        return closed;
    }

    const std::vector<SentMail> letter{{"Jane Doe", "Grüße", "Line one\r\nLine two"}};
};

struct OutcomeCase {
    AfterSend after;
    SendOutcome outcome;
    bool mailLeftOpen;
    bool errorLeftOpen;
};

TEST_F(MailTest, SendMailHandlesTheClientsAnswerAndTheModalWindowWins) {
    const OutcomeCase cases[] = {
        {AfterSend::kModal, SendOutcome::kModalAnswered, false, false},
        {AfterSend::kErrorWindow, SendOutcome::kErrorClosed, false, false},
        {AfterSend::kErrorAndModal, SendOutcome::kModalAnswered, false, true},
        {AfterSend::kNothing, SendOutcome::kNoAnswer, true, false},
    };
    for (const auto& c : cases) {
        platform::fake::System fresh;
        platform::fake::ProcessMemory freshMemory;
        standin::ChatClient other(fresh.desktop);
        standin::AutomationWindows windows(other, fresh.desktop, fresh.events, freshMemory);
        windows.SetAfterMail(c.after);
        const int row = static_cast<int>(c.after);

        EXPECT_EQ(SendMail(fresh.services, "Jane Doe", "Grüße", "Line one\r\nLine two"), c.outcome)
            << row;
        EXPECT_EQ(windows.mails(), letter) << row;
        // The modal window goes only through its button, which closes it.
        EXPECT_EQ(fresh.desktop.FindTopLevel("_AOL_Modal", std::nullopt), 0u) << row;
        const auto& area = other.mdiClient();
        EXPECT_EQ(FindChildByTitle(fresh.services, area, "Write Mail") != 0, c.mailLeftOpen) << row;
        EXPECT_EQ(FindChildByTitle(fresh.services, area, "Error") != 0, c.errorLeftOpen) << row;
    }
}

TEST_F(MailTest, TheErrorWindowIsClosedBeforeTheMailWindow) {
    client.SetAfterMail(AfterSend::kErrorWindow);
    ASSERT_EQ(SendMail(services, "Jane", "Hi", "Text"), SendOutcome::kErrorClosed);
    const auto closed = ClosedWindows();
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_NE(closed[0], client.mailWindows().at(0).window);
    EXPECT_EQ(closed[1], client.mailWindows().at(0).window);
    EXPECT_EQ(Document("Error"), 0u);
}

TEST_F(MailTest, SendMailGivesUpOnAMailWindowThatNeverOpens) {
    client.SetOpensWindows(false);
    EXPECT_EQ(SendMail(services, "Jane", "Hi", "Text"), SendOutcome::kNoWindow);
    EXPECT_EQ(clock.Now(), kWindowOpenLimit);
    EXPECT_TRUE(client.mails().empty());
}

TEST_F(MailTest, FillMailFillsTheWindowAndLeavesItOpenAndUnsent) {
    ASSERT_TRUE(FillMail(services, "Jane Doe", "Grüße", "Line one\r\nLine two"));
    ASSERT_EQ(client.mailWindows().size(), 1u);
    const auto& mail = client.mailWindows()[0];
    EXPECT_EQ(desktop.Text(mail.recipient), "Jane Doe");
    EXPECT_EQ(desktop.Text(mail.subject), "Grüße");
    EXPECT_EQ(desktop.Text(mail.message), "Line one\r\nLine two");
    EXPECT_TRUE(desktop.Exists(mail.window));
    EXPECT_TRUE(client.mails().empty());
    EXPECT_TRUE(ClosedWindows().empty());
    // The mail button was pressed by posting, with wParam 0.
    const WindowHandle button = aol.toolbarIcons()[1];
    std::vector<std::pair<std::uint32_t, std::uintptr_t>> posted;
    for (const auto& m : desktop.log()) {
        if (m.window == button) {
            EXPECT_TRUE(m.posted);
            posted.emplace_back(m.id, m.wParam);
        }
    }
    EXPECT_EQ(posted, (std::vector<std::pair<std::uint32_t, std::uintptr_t>>{
                          {platform::kWmLButtonDown, 0}, {platform::kWmLButtonUp, 0}}));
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

TEST_F(MailTest, PressFirstMailButtonClicksTheOpenMailWindowsFirstButton) {
    PressFirstMailButton(services);  // no mail window: the press goes to no window
    const auto mail = client.OpenWriteMail();
    PressFirstMailButton(services);
    ASSERT_EQ(desktop.log().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(desktop.log()[i].window, i < 2 ? 0u : mail.firstButton);
        EXPECT_EQ(desktop.log()[i].id,
                  i % 2 == 0 ? platform::kWmLButtonDown : platform::kWmLButtonUp);
        EXPECT_EQ(desktop.log()[i].wParam, 13u);
    }
}

}  // namespace
}  // namespace client
