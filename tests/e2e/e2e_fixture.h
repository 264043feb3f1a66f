#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/session.h"
#include "platform/win32/system_code_page.h"
#include "standin/control.h"
#include "tests/fade/fade_examples.h"
#include "ui/announcements.h"
#include "ui/fade_settings.h"

namespace e2e {

// The tests drive their sessions with the session driver (driver/).
using namespace driver;

using Lines = std::vector<std::string>;

// Where fader.exe and standin.exe are, from the command line.
Session::Paths& ProgramPaths();

using fade::examples::kBlack;
using fade::examples::kBlue128;
using fade::examples::kBlue192;
using fade::examples::kBlue255;
using fade::examples::kRed;

// A session with the stand-in client and a loaded fader.
class EndToEnd : public ::testing::Test {
  protected:
    EndToEnd() : EndToEnd(ProgramPaths()) {}
    explicit EndToEnd(const Session::Paths& paths) : session(paths) {}

    void SetUp() override {
        ASSERT_NE(session.input(), nullptr) << "the stand-in client's chat room did not open";
        session.StartFader();
        ASSERT_NE(session.fader(), nullptr) << "fader.exe did not show its window";
        loadLines = session.NextLines(2);
    }

    // The line as the room receives it: characters the system's code page
    // lacks go out as "?".
    static std::string Announced(ui::AnnouncementLine line) {
        return platform::win32::FromSystemCodePage(platform::win32::ToSystemCodePage(
            "<font face=\"Arial\">" + ui::AnnouncementText(line)));
    }

    // The line as the fader fades it with these settings.
    std::string Faded(std::string_view text, bool wavy = false) {
        return ui::FadeWithSettings(settings, text, wavy ? -1 : 0, session.services().events);
    }

    // Types the line and Enter and returns the line the room receives.
    std::string Send(std::string_view line) {
        session.Type(std::string(line) + "\r");
        const Lines lines = session.NextLines(1);
        return lines.empty() ? "(nothing arrived; " + session.DescribeFocus() + ")" : lines.front();
    }

    void ClickStart() {
        ASSERT_TRUE(session.Click(session.FaderControl("START")));
        ASSERT_EQ(session.NextLines(2),
                  (Lines{Announced(ui::AnnouncementLine::NowFading),
                         "<FONT  SIZE=3 PTSIZE=10 FAMILY=\"SERIF\" FACE=\"Webdings\" LANG=\"0\">" +
                             Faded("ggggggggggggggg")}));
        // The fader attaches to the box just after its last line.
        ASSERT_TRUE(WaitUntil([this] { return session.FaderAttached(); }, Session::kPatience));
    }

    // An instant message from someone arrives while the user types: its
    // window opens in front of the room, and the keys go on to the room.
    HWND InstantMessageArrives(std::string sender) {
        COPYDATASTRUCT command = {};
        command.dwData = static_cast<ULONG_PTR>(standin::control::Command::kInstantMessageArrives);
        command.cbData = static_cast<DWORD>(sender.size());
        command.lpData = sender.data();
        DWORD_PTR window = 0;
        SendMessageTimeoutA(session.frame(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&command),
                            SMTO_NORMAL, 5000, &window);
        return reinterpret_cast<HWND>(window);
    }

    // The document window in front in the client's MDI area.
    HWND FirstDocument() const {
        return GetWindow(FindWindowExA(session.frame(), nullptr, "MDIClient", nullptr), GW_CHILD);
    }

    HWND Room() const { return GetParent(session.input()); }

    Session session;
    Lines loadLines;
    ui::FadeSettings settings{{kBlack, kBlue128, kBlue192, kBlue255}, 3};
};

}  // namespace e2e
