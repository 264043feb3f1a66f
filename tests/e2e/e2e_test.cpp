// fader.exe and the stand-in client under the real window manager: what the
// chat room receives as a person uses both.
#include <array>

#include "platform/win32/scoped_handle.h"
#include "tests/e2e/e2e_fixture.h"
#include "ui/fader.h"

namespace e2e {
namespace {

using ui::AnnouncementLine;

int TwipsToPixels(int twips, int index) {
    const platform::win32::ScopedWindowDc screen(nullptr);
    return MulDiv(twips, GetDeviceCaps(screen.get(), index), 1440);
}

TEST_F(EndToEnd, LoadingAnnouncesItselfAndShowsAFixedTopmostToolWindow) {
    EXPECT_EQ(loadLines,
              (Lines{Announced(AnnouncementLine::ByLine), Announced(AnnouncementLine::Loaded)}));

    const HWND fader = session.fader();
    const auto style = GetWindowLongA(fader, GWL_STYLE);
    const auto extended = GetWindowLongA(fader, GWL_EXSTYLE);
    EXPECT_TRUE(extended & WS_EX_TOPMOST);
    EXPECT_TRUE(extended & WS_EX_TOOLWINDOW);  // no taskbar button
    EXPECT_TRUE(style & WS_SYSMENU);           // the close box
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    RECT inner{};
    GetClientRect(fader, &inner);
    EXPECT_EQ(inner.right, TwipsToPixels(ui::Fader::kWindowBounds.width, LOGPIXELSX));
    EXPECT_EQ(inner.bottom, TwipsToPixels(ui::Fader::kWindowBounds.height, LOGPIXELSY));
    for (const char* word : {" Color 1 ", " Color 2 ", "  Color 3 ", " Color 4 ", "START", "STOP",
                             "HELP", "ADVERTISE", "Tidewell Fader"}) {
        EXPECT_NE(session.FaderControl(word), nullptr) << word;
    }
}

TEST_F(EndToEnd, StartFadesEveryTypedLineUntilStop) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());

    EXPECT_EQ(Send("Hello there"), Faded("Hello there"));
    EXPECT_EQ(Send("Wavy On"), Faded("Wavy On", true));
    EXPECT_EQ(Send("still waving"), Faded("still waving", true));
    EXPECT_EQ(Send("wavy off"), Faded("wavy off"));
    EXPECT_EQ(Send("WWW.Example.org/Page"),
              "< a href=www.example.org/page>www.example.org/page</a>");
    EXPECT_EQ(Send("<Font Color=#FF0000>mine"), "<Font Color=#FF0000>mine");
    EXPECT_EQ(Send(""), "");
    EXPECT_EQ(Send("   "), "   ");

    ASSERT_TRUE(session.Click(session.FaderControl("STOP")));
    EXPECT_EQ(session.NextLines(1), Lines{Announced(AnnouncementLine::StopedFading)});
    EXPECT_EQ(Send("plain again"), "plain again");
}

TEST_F(EndToEnd, AdvertiseAnnouncesTheProgram) {
    ASSERT_TRUE(session.Click(session.FaderControl("ADVERTISE")));
    EXPECT_EQ(session.NextLines(2), (Lines{Announced(AnnouncementLine::ByLine),
                                           Announced(AnnouncementLine::GetItToday)}));
}

TEST_F(EndToEnd, ColorsChosenInTheDialogFadeTheNextLine) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());

    ASSERT_TRUE(session.ChooseColor(" Color 1 ", kRed));
    settings.colors[0] = kRed;
    EXPECT_EQ(Send("red to blue"), Faded("red to blue"));

    // Cancel before any color was confirmed in this label's dialog: black.
    ASSERT_TRUE(session.ChooseColor(" Color 2 ", std::nullopt));
    settings.colors[1] = kBlack;
    EXPECT_EQ(Send("through black"), Faded("through black"));
}

TEST_F(EndToEnd, TheScrollBarChoosesHowManyColorsFade) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    HWND numb = FindWindowExA(session.fader(), nullptr, "ScrollBar", nullptr);
    ASSERT_NE(numb, nullptr);
    RECT area{};
    GetClientRect(numb, &area);
    const auto clickLeftArrow = [&] { ASSERT_TRUE(session.ClickAt(numb, 1, area.bottom / 2)); };

    ASSERT_NO_FATAL_FAILURE(clickLeftArrow());
    settings.count = 2;
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowEnabled(session.FaderControl(" Color 4 ")); },
                          Session::kPatience));
    EXPECT_TRUE(IsWindowEnabled(session.FaderControl("  Color 3 ")));
    EXPECT_EQ(Send("three colors"), Faded("three colors"));

    ASSERT_NO_FATAL_FAILURE(clickLeftArrow());
    settings.count = 1;
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowEnabled(session.FaderControl("  Color 3 ")); },
                          Session::kPatience));
    EXPECT_EQ(Send("two colors"), Faded("two colors"));
}

// The message of a message box: its one static text that is not empty.
std::string MessageOf(HWND box) {
    for (HWND child = FindWindowExA(box, nullptr, "Static", nullptr); child != nullptr;
         child = FindWindowExA(box, child, "Static", nullptr)) {
        if (std::string text = TextOf(child); !text.empty()) {
            return text;
        }
    }
    return {};
}

TEST_F(EndToEnd, HelpShowsItsThreeMessagesInOrder) {
    ASSERT_TRUE(session.Click(session.FaderControl("HELP")));
    HWND previous = nullptr;
    for (const std::string& text : ui::HelpTexts()) {
        const HWND box = session.WaitForFaderDialog("Tidewell Fader", previous);
        ASSERT_NE(box, nullptr) << "no message box for: " << text;
        EXPECT_EQ(MessageOf(box), text);
        PressButton(box, IDOK);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, Session::kPatience));
        previous = box;
    }
    EXPECT_EQ(session.WaitForFaderDialog("Tidewell Fader", previous, 300ms), nullptr);
    EXPECT_TRUE(session.NextLines(1, 300ms).empty());
}

TEST_F(EndToEnd, ClosingAnnouncesAndLetsGoOfTheChatRoom) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    ASSERT_TRUE(session.CloseFader());
    EXPECT_EQ(session.NextLines(2),
              (Lines{Announced(AnnouncementLine::ByLine), Announced(AnnouncementLine::Unloaded)}));
    EXPECT_EQ(Send("after the fader"), "after the fader");
}

// Closing the fader while START or ADVERTISE pauses between its two lines:
// nothing follows the Unloaded line, and no hook stays behind.
struct PausingClick {
    const char* button;
    AnnouncementLine first;
};

class ClosingDuringAPause : public EndToEnd, public ::testing::WithParamInterface<PausingClick> {};

TEST_P(ClosingDuringAPause, NothingFollowsUnloaded) {
    ASSERT_TRUE(session.Click(session.FaderControl(GetParam().button)));
    ASSERT_EQ(session.NextLines(1), Lines{Announced(GetParam().first)});
    ASSERT_TRUE(session.CloseFader());
    EXPECT_EQ(session.NextLines(2),
              (Lines{Announced(AnnouncementLine::ByLine), Announced(AnnouncementLine::Unloaded)}));
    EXPECT_EQ(session.NextLines(1, 1s), Lines{});
    EXPECT_EQ(Send("after the fader"), "after the fader");
}

INSTANTIATE_TEST_SUITE_P(StartAndAdvertise, ClosingDuringAPause,
                         ::testing::Values(PausingClick{"START", AnnouncementLine::NowFading},
                                           PausingClick{"ADVERTISE", AnnouncementLine::ByLine}));

// fader.exe alone in a folder of its own, without the hook DLL beside it.
Session::Paths WithoutHookDll() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "fader-without-hook";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string fader = folder + "\\fader.exe";
    CopyFileA(ProgramPaths().fader.c_str(), fader.c_str(), FALSE);
    DeleteFileA((folder + "\\fader_hook.dll").c_str());
    return {fader, ProgramPaths().standin};
}

class HookDllMissing : public EndToEnd {
  protected:
    HookDllMissing() : EndToEnd(WithoutHookDll()) {}
};

TEST_F(HookDllMissing, StartSaysWhyFadingCannotStartAndTellsTheRoomNothing) {
    ASSERT_TRUE(session.Click(session.FaderControl("START")));
    const HWND box = session.WaitForFaderDialog("Tidewell Fader");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageOf(box), ui::AttachFailureText(platform::AttachFailure::kHookMissing));
    EXPECT_TRUE(session.NextLines(1, 1s).empty());
    EXPECT_FALSE(session.FaderAttached());
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, Session::kPatience));
    EXPECT_EQ(session.WaitForFaderDialog("Tidewell Fader", box, 500ms), nullptr);
    EXPECT_EQ(Send("as typed"), "as typed");
}

}  // namespace
}  // namespace e2e
