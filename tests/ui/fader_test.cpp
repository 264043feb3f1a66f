// The main window on the fake desktop, driven as a person would use it,
// against the stand-in client: what the chat room receives, line by line.
#include "ui/fader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "client/window_text.h"
#include "fade/fade_multi.h"
#include "fade/fade_two.h"
#include "platform/fake/color_dialog.h"
#include "platform/fake/message_box.h"
#include "platform/fake/recording_surface.h"
#include "platform/fake/subclass_control.h"
#include "platform/fake/system.h"
#include "standin/chat_client.h"
#include "tests/fade/fade_examples.h"
#include "ui/announcements.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

using fade::examples::kBlack;
using fade::examples::kBlue128;
using fade::examples::kBlue192;
using fade::examples::kBlue255;
using fade::examples::kRed;

const std::string kArial = "<font face=\"Arial\">";
const std::string kWebdings =
    "<FONT  SIZE=3 PTSIZE=10 FAMILY=\"SERIF\" FACE=\"Webdings\" LANG=\"0\">";

std::string Announced(AnnouncementLine line) {
    return kArial + AnnouncementText(line);
}

class FaderTest : public ::testing::Test {
  protected:
    FaderTest() { fader.SetWindowHandle(self); }

    // Opens a chat room and notes the time of every Enter its input box gets.
    void OpenRoom() {
        room = &client.AddChatRoom();
        system.desktop.AddObserver(
            room->input, [this](platform::WindowHandle, const platform::fake::Message& m) {
                if (m.id == platform::kWmChar && m.wParam == 13) {
                    enterTimes.push_back(system.clock.Now());
                }
            });
    }

    // Types a line and Enter into the chat input box and lets the keys arrive.
    void TypeLine(std::string_view line) {
        client.Type(room->input, std::string(line) + "\r");
        system.events.ProcessPendingEvents();
    }

    std::string FourColorFade(std::string_view text, std::int16_t wavy = 0) {
        return fade::FadeFourColors(kBlack, kBlue128, kBlue192, kBlue255, text, wavy,
                                    system.events);
    }

    std::string LastLine() const { return client.roomLines().back(); }

    platform::fake::System system;
    standin::ChatClient client{system.desktop};
    const standin::ChatRoom* room = nullptr;
    std::vector<std::chrono::steady_clock::duration> enterTimes;
    platform::fake::MessageBoxService messages;
    platform::fake::SubclassControl subclass{system.desktop};
    std::array<platform::fake::ColorDialog, 4> dialogs;
    platform::fake::RecordingSurface preview;
    platform::WindowHandle self = system.desktop.AddWindow(0, "ThunderRT6FormDC", Fader::kCaption);
    Fader fader{{system.services,
                 messages,
                 subclass,
                 {&dialogs[0], &dialogs[1], &dialogs[2], &dialogs[3]},
                 preview}};
};

TEST_F(FaderTest, LoadingAnnouncesItselfAndDrawsTheDefaultPreview) {
    OpenRoom();
    fader.Load();

    EXPECT_EQ(client.roomLines(),
              (Lines{Announced(AnnouncementLine::ByLine), Announced(AnnouncementLine::Loaded)}));
    ASSERT_EQ(enterTimes.size(), 2u);
    const auto gap = enterTimes[1] - enterTimes[0];
    EXPECT_GE(gap, 600ms);
    EXPECT_LT(gap, 700ms);

    EXPECT_TRUE(system.desktop.IsTopmost(self));
    EXPECT_EQ(fader.Text2.text, FourColorFade("ggggggggggggggg"));
    ASSERT_EQ(preview.drawn().size(), 15u);
    EXPECT_EQ(preview.drawn().front().fontName, "Webdings");
    EXPECT_EQ(preview.drawn().back().color, kBlue255);
    EXPECT_EQ(subclass.Attached(), 0u);
}

TEST_F(FaderTest, LoadingWithoutARoomSendsNothingButStillPauses) {
    fader.Load();
    EXPECT_TRUE(client.rooms().empty());
    EXPECT_GE(system.clock.Now(), 600ms);
    EXPECT_EQ(preview.drawn().size(), 15u);
}

TEST_F(FaderTest, StartAnnouncesSendsTheSampleAndThenFadesTypedLines) {
    OpenRoom();
    fader.Check1.value = 1;  // the sample never waves
    fader.Image2_Click();

    EXPECT_EQ(client.roomLines(), (Lines{Announced(AnnouncementLine::NowFading),
                                         kWebdings + FourColorFade("ggggggggggggggg")}));
    EXPECT_EQ(subclass.Attached(), room->input);
    ASSERT_EQ(enterTimes.size(), 2u);
    EXPECT_GE(enterTimes[1] - enterTimes[0], 600ms);

    fader.Check1.value = 0;
    TypeLine("Hello");
    EXPECT_EQ(LastLine(), FourColorFade("Hello"));
    EXPECT_EQ(fader.Label1.caption, "hello");
}

TEST_F(FaderTest, WavyCommandsSwitchTheSettingAndAreSentFadedThemselves) {
    OpenRoom();
    fader.Image2_Click();

    TypeLine("Wavy On");
    EXPECT_EQ(fader.Check1.value, 1);
    EXPECT_EQ(LastLine(), FourColorFade("Wavy On", -1));
    TypeLine("still waving");
    EXPECT_EQ(LastLine(), FourColorFade("still waving", -1));

    // Near misses change nothing and are faded with the setting as it is.
    for (const char* line : {"wavy off ", "wavy off please"}) {
        TypeLine(line);
        EXPECT_EQ(LastLine(), FourColorFade(line, -1));
        EXPECT_EQ(fader.Check1.value, 1);
    }

    TypeLine("WAVY OFF");
    EXPECT_EQ(fader.Check1.value, 0);
    EXPECT_EQ(LastLine(), FourColorFade("WAVY OFF"));
}

TEST_F(FaderTest, WwwLinesBecomeLinksAndSwitchWavyOff) {
    OpenRoom();
    fader.Image2_Click();
    fader.Check1.value = 1;

    TypeLine("WWW.Abc/Def");
    EXPECT_EQ(LastLine(), "< a href=www.abc/def>www.abc/def</a>");
    EXPECT_EQ(fader.Check1.value, 0);
    TypeLine("www.");
    EXPECT_EQ(LastLine(), "< a href=www.>www.</a>");
}

TEST_F(FaderTest, LinesThatAreColoredOrBlankGoOutAsTyped) {
    OpenRoom();
    fader.Image2_Click();
    TypeLine("first");

    for (const char* line : {"<FONT COLOR=#FF0000>wavy on", "hi <fOnT cOlOr=red>", "", "   "}) {
        TypeLine(line);
        EXPECT_EQ(LastLine(), line);
    }
    EXPECT_EQ(fader.Label1.caption, "first");
    EXPECT_EQ(fader.Check1.value, 0);

    // The box takes no typed tab, so the tabs are pasted in.
    ::client::SetText(system.services, room->input, "\t\t");
    TypeLine("");
    EXPECT_EQ(LastLine(), FourColorFade("\t\t"));
}

TEST_F(FaderTest, ALineTooLongToFadeGoesOutAsTyped) {
    OpenRoom();
    fader.Image2_Click();
    const std::string longLine(32768, 'x');
    ::client::SetText(system.services, room->input, longLine);
    TypeLine("");
    EXPECT_EQ(LastLine(), longLine);
}

TEST_F(FaderTest, OnlyAReportedEnterRewritesTheBox) {
    OpenRoom();
    fader.Image2_Click();
    ::client::SetText(system.services, room->input, "typed");

    subclass.Report(room->input, platform::kWmChar, 'x', 0);
    EXPECT_EQ(system.desktop.Text(room->input), "typed");

    // Any message with 13 counts; a second report finds the line already faded.
    subclass.Report(room->input, platform::kWmKeyDown, 13, 0);
    EXPECT_EQ(system.desktop.Text(room->input), FourColorFade("typed"));
    subclass.Report(room->input, platform::kWmKeyUp, 13, 0);
    EXPECT_EQ(system.desktop.Text(room->input), FourColorFade("typed"));
}

TEST_F(FaderTest, StopAnnouncesAndLeavesLinesAsTyped) {
    OpenRoom();
    fader.Image2_Click();
    fader.Image1_Click();
    EXPECT_EQ(LastLine(), Announced(AnnouncementLine::StopedFading));
    EXPECT_EQ(subclass.Attached(), 0u);

    TypeLine("plain again");
    EXPECT_EQ(LastLine(), "plain again");
}

TEST_F(FaderTest, StartWithoutARoomTakesThePauseAndLeavesFadingOff) {
    fader.Image2_Click();
    EXPECT_GE(system.clock.Now(), 600ms);
    EXPECT_LT(system.clock.Now(), 700ms);
    EXPECT_EQ(subclass.Attached(), 0u);
}

TEST_F(FaderTest, StartTwiceSendsEverythingTwiceAndStaysAttachedOnce) {
    OpenRoom();
    fader.Image2_Click();
    fader.Image2_Click();
    EXPECT_EQ(client.roomLines().size(), 4u);
    EXPECT_EQ(subclass.Attached(), room->input);
    EXPECT_EQ(subclass.attachments(), 2);
    TypeLine("once");
    EXPECT_EQ(LastLine(), FourColorFade("once"));
}

TEST_F(FaderTest, AdvertiseSendsTheByLineAndGetItToday) {
    OpenRoom();
    fader.Image6_Click();
    EXPECT_EQ(client.roomLines(), (Lines{Announced(AnnouncementLine::ByLine),
                                         Announced(AnnouncementLine::GetItToday)}));
}

TEST_F(FaderTest, AClickDuringAnAnnouncementsPauseSendsItsLinesInBetween) {
    OpenRoom();
    system.events.PostAfter(300ms, [this] { fader.Image6_Click(); });
    fader.Image2_Click();
    EXPECT_EQ(client.roomLines(),
              (Lines{Announced(AnnouncementLine::NowFading), Announced(AnnouncementLine::ByLine),
                     Announced(AnnouncementLine::GetItToday),
                     kWebdings + FourColorFade("ggggggggggggggg")}));
}

TEST_F(FaderTest, ClosingAnnouncesUnfadedEvenWhileFading) {
    OpenRoom();
    fader.Image2_Click();
    fader.Unload();
    const Lines& lines = client.roomLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], Announced(AnnouncementLine::ByLine));
    EXPECT_EQ(lines.back(), Announced(AnnouncementLine::Unloaded));
}

// Closing the window in the middle of a handler's pause: nothing goes out
// after the Unloaded line and nothing is attached.
class ClosingDuringAPause : public FaderTest,
                            public ::testing::WithParamInterface<void (Fader::*)()> {};

TEST_P(ClosingDuringAPause, EndsWithUnloaded) {
    OpenRoom();
    system.events.PostAfter(300ms, [this] { fader.Unload(); });
    (fader.*GetParam())();
    const Lines& lines = client.roomLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), Announced(AnnouncementLine::Unloaded));
    EXPECT_EQ(subclass.Attached(), 0u);
    EXPECT_EQ(subclass.attachments(), 0);
}

INSTANTIATE_TEST_SUITE_P(StartAndAdvertise, ClosingDuringAPause,
                         ::testing::Values(&Fader::Image2_Click, &Fader::Image6_Click));

TEST_F(FaderTest, StartThatCannotWatchTheBoxSaysWhyAndSendsNothing) {
    OpenRoom();
    for (const auto failure :
         {platform::AttachFailure::kHookMissing, platform::AttachFailure::kClientIs32Bit,
          platform::AttachFailure::kClientIs64Bit, platform::AttachFailure::kRefused}) {
        subclass.FailWith(failure);
        fader.Image2_Click();
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back(), AttachFailureText(failure));
        EXPECT_EQ(subclass.Attached(), 0u);
    }
    EXPECT_EQ(messages.shown().size(), 4u);
    EXPECT_TRUE(client.roomLines().empty());
    EXPECT_NE(AttachFailureText(platform::AttachFailure::kClientIs32Bit).find("32-bit Tidewell"),
              std::string::npos);
    EXPECT_NE(AttachFailureText(platform::AttachFailure::kClientIs64Bit).find("64-bit Tidewell"),
              std::string::npos);
    TypeLine("as typed");
    EXPECT_EQ(LastLine(), "as typed");
}

TEST_F(FaderTest, AReportTheClientNoLongerWaitsForLeavesTheBoxAlone) {
    OpenRoom();
    fader.Image2_Click();
    TypeLine("wavy on");
    ASSERT_EQ(fader.Check1.value, 1);
    subclass.StopWaiting();
    for (const char* line : {"too late", "www.late.example"}) {
        TypeLine(line);
        EXPECT_EQ(LastLine(), line);
        EXPECT_EQ(::client::GetText(system.services, room->input), "");
    }
    // A link line switches wavy off, whether or not it came in time.
    EXPECT_EQ(fader.Check1.value, 0);
}

TEST_F(FaderTest, ColorDialogsSetTheLabelsAndThePreview) {
    dialogs[0].QueueOk(kRed);
    fader.color1_Click();
    EXPECT_EQ(fader.color1.backColor, kRed);
    EXPECT_EQ(fader.Text2.text, fade::FadeFourColors(kRed, kBlue128, kBlue192, kBlue255,
                                                     "ggggggggggggggg", 0, system.events));

    // Cancel before any confirmation turns the label black.
    dialogs[1].QueueCancel();
    fader.color2_Click();
    EXPECT_EQ(fader.color2.backColor, kBlack);

    // Cancel after a confirmation keeps the color confirmed in that dialog.
    dialogs[2].QueueOk(0x00FF00);
    fader.Color3_Click();
    fader.Color3.backColor = 0x123456;
    dialogs[2].QueueCancel();
    fader.Color3_Click();
    EXPECT_EQ(fader.Color3.backColor, 0x00FF00);
}

TEST_F(FaderTest, TheCountEnablesLabelsAndKeepsTheirColors) {
    fader.numb.value = 1;
    fader.numb_Change();
    EXPECT_FALSE(fader.Color3.enabled);
    EXPECT_FALSE(fader.color4.enabled);
    EXPECT_EQ(fader.Text2.text, fade::FadeTwoColors(kBlack, kBlue128, "ggggggggggggggg", 0));
    fader.Color3_Click();
    fader.color4_Click();
    EXPECT_EQ(dialogs[2].shows() + dialogs[3].shows(), 0);

    fader.numb.value = 2;
    fader.numb_Change();
    EXPECT_TRUE(fader.Color3.enabled);
    EXPECT_FALSE(fader.color4.enabled);

    fader.numb.value = 3;
    fader.numb_Change();
    EXPECT_TRUE(fader.color4.enabled);
    EXPECT_EQ(fader.Text2.text, FourColorFade("ggggggggggggggg"));
}

TEST_F(FaderTest, TheInterceptorWorksWhileAColorDialogIsOpen) {
    OpenRoom();
    fader.Image2_Click();
    dialogs[0].QueueOk(kRed);
    dialogs[0].WhileOpen([this] { TypeLine("meanwhile"); });
    fader.color1_Click();
    EXPECT_EQ(LastLine(), FourColorFade("meanwhile"));  // still the old first color
    TypeLine("after");
    EXPECT_EQ(LastLine(),
              fade::FadeFourColors(kRed, kBlue128, kBlue192, kBlue255, "after", 0, system.events));
}

TEST_F(FaderTest, HelpShowsItsThreeBoxesInOrder) {
    fader.Image4_Click();
    EXPECT_EQ(messages.shown(),
              (Lines{"Scroll Bar help: move the scroll bar to choose the number of colors to "
                     "fade.",
                     "Wavy: type wavy on to enable wavy - type wavy off to disable wavy.",
                     "Linking: While fading, type www.yourhomepage.example and it will "
                     "automaticly be made a link, due to an aol glitch it wont work the first "
                     "time, so just do it again and it will work."}));
}

TEST_F(FaderTest, TheLogoGoesToTheHomePage) {
    fader.Image3_Click();
    EXPECT_EQ(client.keywords(), Lines{"www.tidewellfader.example"});
}

}  // namespace
}  // namespace ui
