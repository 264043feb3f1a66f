// What happens to an Enter the chat client holds for the fader's report
// while the user clicks in the fader, or the fader dies: the client answers
// the fader's reads of its box slowly, so the report stays open for more
// than a second. The room gets the typed line exactly once, faded (as typed
// when the fader died), then whatever the click announces, and never an
// empty line.
#include "standin/win32/stand_in_client.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

using ui::AnnouncementLine;

// Each of the fader's two reads of the line (its length, then its text)
// takes this long, well within the hook's bound together.
constexpr auto kSlowRead = 700ms;
// When the user acts after Enter: while the fader still reads the line.
constexpr auto kActAfterEnter = 250ms;

class HeldEnter : public EndToEnd {
  protected:
    void SlowReads(std::chrono::milliseconds each) {
        PostMessageA(session.frame(), standin::win32::StandInClient::kSlowReadsMessage,
                     static_cast<WPARAM>(each.count()), 0);
    }

    // Types the line (read back at full speed), then Enter with the
    // client's reads slow; returns once the fader is reading the line.
    void EnterWhileReadsAreSlow(std::string_view line) {
        session.TypeWithoutEnter(line);
        SlowReads(kSlowRead);
        session.PressEnter();
        Sleep(static_cast<DWORD>(std::chrono::milliseconds(kActAfterEnter).count()));
        ASSERT_EQ(session.NextLines(1, 0s), Lines{}) << "the client did not wait for the fader";
    }

    void TearDown() override { SlowReads(0ms); }
};

struct UserAction {
    const char* control;  // the word of a picture button; null: the close box
    std::vector<AnnouncementLine> announced;
    bool fadingAfterwards;
    // An instant message in front of the room: the fader's search for the
    // room then lets events run in the middle of the report.
    bool roomBehind = false;
};

class ActingDuringAReport : public HeldEnter, public ::testing::WithParamInterface<UserAction> {};

TEST_P(ActingDuringAReport, TheTypedLineGoesOutOnceBeforeTheAnnouncement) {
    const UserAction& action = GetParam();
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    if (action.roomBehind) {
        const HWND message = InstantMessageArrives("Jane Doe");
        ASSERT_NE(message, nullptr);
        ASSERT_EQ(FirstDocument(), message);
    }
    const std::string line = "typed before the click";
    ASSERT_NO_FATAL_FAILURE(EnterWhileReadsAreSlow(line));
    if (action.control != nullptr) {
        ASSERT_TRUE(session.Click(session.FaderControl(action.control)));
    } else {
        PostMessageA(session.fader(), WM_SYSCOMMAND, SC_CLOSE, 0);  // what the close box does
    }

    Lines expected;
    for (const AnnouncementLine announced : action.announced) {
        expected.push_back(Announced(announced));
    }
    const Lines lines = session.NextLines(expected.size() + 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), Faded(line));
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), expected);
    EXPECT_EQ(session.NextLines(1, 1s), Lines{}) << "a line came twice, or an empty one";

    SlowReads(0ms);
    if (action.control == nullptr) {
        EXPECT_TRUE(session.faderProgram().WaitForExit(Session::kPatience));
        EXPECT_FALSE(IsWindow(session.fader()));
    }
    EXPECT_EQ(Send("afterwards"), action.fadingAfterwards ? Faded("afterwards") : "afterwards");
}

INSTANTIATE_TEST_SUITE_P(
    StopAdvertiseAndClose, ActingDuringAReport,
    ::testing::Values(
        UserAction{"STOP", {AnnouncementLine::StopedFading}, false},
        UserAction{"ADVERTISE", {AnnouncementLine::ByLine, AnnouncementLine::GetItToday}, true},
        UserAction{nullptr, {AnnouncementLine::ByLine, AnnouncementLine::Unloaded}, false},
        UserAction{"STOP", {AnnouncementLine::StopedFading}, false, true},
        UserAction{
            "ADVERTISE", {AnnouncementLine::ByLine, AnnouncementLine::GetItToday}, true, true},
        UserAction{nullptr, {AnnouncementLine::ByLine, AnnouncementLine::Unloaded}, false, true}),
    [](const ::testing::TestParamInfo<UserAction>& action) {
        return std::string(action.param.control != nullptr ? action.param.control : "CloseBox") +
               (action.param.roomBehind ? "BehindAnInstantMessage" : "");
    });

// Enter during ADVERTISE's pause between its two lines: the report outlasts
// the pause, and the second line waits until the client has sent the typed
// one, so it does not take the typed line's place.
TEST_F(HeldEnter, AnAnnouncementWaitsForTheLineOfAReportAnsweredDuringItsPause) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    ASSERT_TRUE(session.Click(session.FaderControl("ADVERTISE")));
    ASSERT_EQ(session.NextLines(1), Lines{Announced(AnnouncementLine::ByLine)});
    SlowReads(kSlowRead);
    session.Type("mid pause\r");

    EXPECT_EQ(session.NextLines(2),
              (Lines{Faded("mid pause"), Announced(AnnouncementLine::GetItToday)}));
    EXPECT_EQ(session.NextLines(1, 1s), Lines{}) << "a line came twice, or an empty one";
}

// Killed while the client holds an Enter for its report: the client goes on
// with the line as typed, once, as soon as it finds the fader gone (a fader
// still alive would have faded it).
TEST_F(HeldEnter, AFaderKilledDuringAReportLeavesTheLineAsTyped) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    ASSERT_NO_FATAL_FAILURE(EnterWhileReadsAreSlow("killed meanwhile"));
    session.faderProgram().Kill();
    ASSERT_TRUE(session.faderProgram().WaitForExit(0s)) << "the fader outlived its kill";
    const auto killed = Clock::now();

    const auto lines = session.NextTimedLines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "killed meanwhile");
    // The read the client was answering, then no more waiting.
    EXPECT_LT(lines[0].at - killed, kSlowRead + 500ms);
    EXPECT_EQ(session.NextLines(1, 1s), Lines{});
    SlowReads(0ms);
    EXPECT_EQ(Send("after the kill"), "after the kill");
}

// An Enter whose character waits in the client's queue, the client busy,
// when the user clicks ADVERTISE. The typed line goes out first, whole and
// faded, then the two lines of the announcement; written into the box at
// once, the first of them took the typed line's place before the client
// took the key, and the key and the announcement's own Enter sent nothing.
TEST_F(HeldEnter, AnAnnouncementAskedForWhileAnEnterWaitsInTheQueueComesAfterItsLine) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    session.TypeWithoutEnter("queued first");
    PostMessageA(session.frame(), standin::win32::StandInClient::kHangMessage, 1000, 0);
    Sleep(200);  // the client has taken the message and sleeps
    PostMessageA(session.input(), WM_CHAR, '\r', 0x001C0001);
    ASSERT_TRUE(session.Click(session.FaderControl("ADVERTISE")));

    EXPECT_EQ(session.NextLines(3),
              (Lines{Faded("queued first"), Announced(AnnouncementLine::ByLine),
                     Announced(AnnouncementLine::GetItToday)}));
    EXPECT_EQ(session.NextLines(1, 1s), Lines{}) << "a line came twice, or an empty one";
}

}  // namespace
}  // namespace e2e
