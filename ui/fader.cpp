#include "ui/fader.h"

#include <stdexcept>

#include "client/chat_room.h"
#include "client/chat_send.h"
#include "client/keyword.h"
#include "client/wait.h"
#include "client/wait_until.h"
#include "client/window_text.h"
#include "core/remove_spaces.h"
#include "core/utf8.h"
#include "fade/fade_piece.h"
#include "preview/faded_text_drawing.h"
#include "ui/announcements.h"

namespace ui {

namespace {

constexpr std::int32_t kEnter = 13;
// The longest the client holds a key for the fader: the hook's bound.
constexpr auto kKeyHeldLimit = std::chrono::seconds(2);
constexpr double kAnnouncementGap = 0.6;
constexpr std::string_view kHelpLinkExample = "www.yourhomepage.example";

}  // namespace

std::string AttachFailureText(platform::AttachFailure failure) {
    const std::string start = "Fading cannot start: ";
    switch (failure) {
        case platform::AttachFailure::kNone:
            break;
        case platform::AttachFailure::kHookMissing:
            return start +
                   "fader_hook.dll, which lets Tidewell Fader see the Enter key in the chat "
                   "room, is missing from the Fader's folder. Put fader_hook.dll back beside "
                   "fader.exe (install the Fader again), then click START.";
        case platform::AttachFailure::kHookWrongBitness:
            return start +
                   "the fader_hook.dll in the Fader's folder belongs to the other build of "
                   "Tidewell Fader (32-bit and 64-bit builds each have their own). Install this "
                   "build again, with its own fader_hook.dll beside fader.exe, then click START.";
        case platform::AttachFailure::kHookOldVersion:
            return start +
                   "the fader_hook.dll in the Fader's folder comes from another version of "
                   "Tidewell Fader and would not hear the chat room's Enter key. Install "
                   "Tidewell Fader again, so that fader.exe and fader_hook.dll come from the "
                   "same version, then click START.";
        case platform::AttachFailure::kHookSilent:
            return start +
                   "the chat client did not let fader_hook.dll run inside it, so Tidewell "
                   "Fader would not see the Enter key in the chat room. A security program may "
                   "keep the DLL out of the chat client: allow fader_hook.dll, or restart the "
                   "chat client, then click START.";
        case platform::AttachFailure::kClientIsArm:
            return start +
                   "the chat client is a program for ARM processors, and Tidewell Fader can "
                   "only watch chat clients made for Intel and AMD processors (32-bit or "
                   "64-bit). Run the Intel/AMD version of the chat client, then click START.";
        case platform::AttachFailure::kClientRightsUnknown:
            return start +
                   "Windows would not tell Tidewell Fader what rights the chat client runs "
                   "with, so it cannot tell whether it may watch the chat room's input box. "
                   "Run Tidewell Fader as the same user as the chat client, then click START.";
        case platform::AttachFailure::kClientBitnessUnknown:
            return start +
                   "Windows would not tell Tidewell Fader whether the chat client is a 32-bit or "
                   "a 64-bit program, so it cannot tell which fader_hook.dll the client needs. "
                   "Run Tidewell Fader as the same user as the chat client, then click START.";
        case platform::AttachFailure::kFaderElevated:
            return start +
                   "Tidewell Fader runs as administrator and the chat client does not, so "
                   "Windows keeps the chat room's Enter key from reaching Tidewell Fader. Close "
                   "Tidewell Fader and start it again without \"Run as administrator\", then "
                   "click START.";
        case platform::AttachFailure::kClientElevated:
            return start +
                   "the chat client runs as administrator and Tidewell Fader does not, so "
                   "Windows does not let Tidewell Fader watch the chat room's input box. Start "
                   "the chat client without \"Run as administrator\" (or both programs with "
                   "it), then click START.";
        case platform::AttachFailure::kClientIs32Bit:
            return start +
                   "the chat client is a 32-bit program and this is the 64-bit Tidewell Fader. "
                   "Close it and run the 32-bit Tidewell Fader, then click START.";
        case platform::AttachFailure::kClientIs64Bit:
            return start +
                   "the chat client is a 64-bit program and this is the 32-bit Tidewell Fader. "
                   "Close it and run the 64-bit Tidewell Fader, then click START.";
        case platform::AttachFailure::kRefused:
            return start +
                   "Windows did not let Tidewell Fader watch the chat room's input box. Run "
                   "Tidewell Fader as the same user, with the same rights, as the chat client, "
                   "then click START.";
    }
    return {};
}

std::array<std::string, 3> HelpTexts() {
    return {
        "Scroll Bar help: move the scroll bar to choose the number of colors to fade.",
        "Wavy: type wavy on to enable wavy - type wavy off to disable wavy.",
        "Linking: While fading, type " + std::string(kHelpLinkExample) +
            " and it will automaticly be made a link, due to an aol glitch it wont work the "
            "first time, so just do it again and it will work.",
    };
}

Fader::Fader(FaderPlatform platform)
    : color1{{0, 0, 735, 255}, " Color 1 ", 0x000000},
      color2{{840, 0, 735, 255}, " Color 2 ", 0x800000},
      Color3{{1680, 0, 735, 255}, "  Color 3 ", 0xC00000},
      color4{{2520, 0, 735, 255}, " Color 4 ", 0xFF0000},
      Image1{{1320, 360, 885, 375}, "STOP"},
      Image2{{240, 360, 885, 330}, "START"},
      Image3{{1560, 720, 1740, 300}, "Tidewell Fader"},
      Image4{{2400, 360, 825, 330}, "HELP"},
      Image5{{0, 0, 3615, 1935}, ""},
      Image6{{0, 720, 1605, 270}, "ADVERTISE"},
      numb{{960, 1080, 1575, 135}, 1, 3, 3},
      Picture1{120, 1320, 3495, 255},
      link{{2280, 2160, 1455, 255}, "Check2", 0},
      Check1{{3720, 240, 1935, 195}, "Check1", 0},
      Text2{{3840, 1560, 1815, 285}, ""},
      fnt1{{1920, 2520, 855, 255}, "<font face=\"Arial\">"},
      Fnt{{3840, 0, 1095, 255},
          "<FONT  SIZE=3 PTSIZE=10 FAMILY=\"SERIF\" FACE=\"Webdings\" LANG=\"0\">"},
      Label1{{4200, 720, 615, 255}, ""},
      platform_(platform) {
    platform_.subclass.SetHandler(
        [this](platform::WindowHandle window, std::uint32_t message, std::int32_t wParam,
               std::int32_t lParam) { SubClass1_WndMessage(window, message, wParam, lParam); });
}

FadeSettings Fader::Settings() const {
    FadeSettings settings;
    settings.colors = {color1.backColor, color2.backColor, Color3.backColor, color4.backColor};
    settings.count = numb.value;
    return settings;
}

void Fader::Load() {
    KeepOnTop();
    // A window loaded with three colors fades one square fewer; the count
    // starts at four colors, so this only matters to a changed default.
    DrawPreview(numb.value == 2 ? kPreviewSample.substr(1) : kPreviewSample);
    AnnounceAfterByLine(AnnouncementLine::Loaded);
}

void Fader::Unload() {
    unloading_ = true;
    AnnounceAfterByLine(AnnouncementLine::Unloaded);
}

void Fader::Image6_Click() {
    AnnounceAfterByLine(AnnouncementLine::GetItToday);
}

void Fader::AnnounceAfterByLine(AnnouncementLine line) {
    Announce(AnnouncementLine::ByLine);
    client::Pause(platform_.services, kAnnouncementGap);
    // Closed during the pause: nothing goes out after the Unloaded line.
    if (unloading_ && line != AnnouncementLine::Unloaded) {
        return;
    }
    Announce(line);
}

void Fader::Announce(AnnouncementLine line) {
    Send(fnt1.caption + AnnouncementText(line));
}

void Fader::Send(std::string_view line) {
    const auto& services = platform_.services;
    // The box being faded sends the line itself, in the order of its
    // queue: a line typed and entered before goes out first, whole.
    const platform::WindowHandle attached = platform_.subclass.Attached();
    if (attached != 0 && attached == client::ChatInputWindow(services) &&
        platform_.subclass.SendLine(line)) {
        client::WaitSeconds(services, client::kChatSendPause);
        return;
    }
    // The client writes a report's texts and sends the key's line only once
    // it has the answer, so a report answered during a pause may still hold
    // its key when the pause ends.
    if (platform_.subclass.KeyHeld()) {
        client::WaitUntil(services, kKeyHeldLimit,
                          [this] { return !platform_.subclass.KeyHeld(); });
    }
    client::ChatSend(services, line);
}

void Fader::Image2_Click() {
    const auto& services = platform_.services;
    platform_.subclass.Attach(0);
    const std::string sample =
        FadeWithSettings(Settings(), kPreviewSample, fade::kWavyOff, services.events);
    // A chat room whose input box cannot be watched is not told that fading
    // starts: the user is told why not instead, and fading stays off.
    const platform::AttachFailure failure =
        platform_.subclass.CheckAttach(client::ChatInputWindow(services));
    if (failure != platform::AttachFailure::kNone) {
        platform_.messages.Show(AttachFailureText(failure));
        return;
    }
    Announce(AnnouncementLine::NowFading);
    client::Pause(services, kAnnouncementGap);
    if (unloading_) {
        return;  // closed during the pause: nothing more goes out or attaches
    }
    Send(Fnt.caption + sample);
    const platform::AttachFailure late =
        platform_.subclass.Attach(client::ChatInputWindow(services));
    if (late != platform::AttachFailure::kNone) {
        platform_.messages.Show(AttachFailureText(late));
    }
}

void Fader::Image1_Click() {
    platform_.subclass.Attach(0);
    Announce(AnnouncementLine::StopedFading);
}

void Fader::Image4_Click() {
    for (const std::string& text : HelpTexts()) {
        platform_.messages.Show(text);
    }
}

void Fader::Image3_Click() {
    client::KeywordGo(platform_.services, core::ToLower(kHomePage));
}

void Fader::color1_Click() {
    ChooseColor(color1, *platform_.dialogs[0]);
}
void Fader::color2_Click() {
    ChooseColor(color2, *platform_.dialogs[1]);
}
void Fader::Color3_Click() {
    ChooseColor(Color3, *platform_.dialogs[2]);
}
void Fader::color4_Click() {
    ChooseColor(color4, *platform_.dialogs[3]);
}

void Fader::ChooseColor(Label& label, platform::ColorDialog& dialog) {
    if (!label.enabled) {
        return;  // a disabled label takes no clicks
    }
    dialog.ShowColor();
    // Cancel leaves the dialog's color as it was: the one last confirmed in
    // this dialog, or black.
    label.backColor = dialog.Color();
    RefreshPreview();
}

void Fader::numb_Change() {
    Color3.enabled = numb.value >= 2;
    color4.enabled = numb.value >= 3;
    RefreshPreview();
}

void Fader::RefreshPreview() {
    DrawPreview(kPreviewSample);
}

void Fader::DrawPreview(std::string_view sample) {
    auto& events = platform_.services.events;
    Text2.text = FadeWithSettings(Settings(), sample, fade::kWavyOff, events);
    preview::DrawFadedText(platform_.preview, Text2.text, events);
}

void Fader::KeepOnTop() {
    platform_.services.windows.SetWindowPos(self_, platform::kHwndTopmost, 0, 0, 0, 0,
                                            platform::kSwpNoMove | platform::kSwpNoSize);
}

void Fader::SubClass1_WndMessage(platform::WindowHandle, std::uint32_t, std::int32_t wParam,
                                 std::int32_t) {
    // Every reported message whose first parameter is 13 counts as Enter.
    if (wParam != kEnter) {
        return;
    }
    const auto& services = platform_.services;
    const std::string line = client::GetText(services, client::ChatInputWindow(services));
    const std::string lower = core::ToLower(line);
    if (lower.find("<font color=") != std::string::npos) {
        return;  // already colored, our own lines among them
    }
    if (core::RemoveSpaces(line).empty()) {
        return;
    }
    Label1.caption = lower;

    if (link.value == 0) {
        if (Label1.caption == "wavy on") {
            Check1.value = 1;
        }
        if (Label1.caption == "wavy off") {
            Check1.value = 0;
        }
        std::string faded;
        try {
            faded = FadeWithSettings(Settings(), line,
                                     Check1.value == 1 ? fade::kWavyOn : fade::kWavyOff,
                                     services.events);
        } catch (const std::overflow_error&) {
            return;  // too long to fade: the line goes out as typed
        }
        // The control writes the box before the client acts on this Enter,
        // or not at all when the client went on without waiting.
        platform_.subclass.SetText(client::ChatInputWindow(services), "");
        platform_.subclass.SetText(client::ChatInputWindow(services), faded);
    }

    if (Label1.caption.starts_with("www.")) {
        const std::string rest = Label1.caption.substr(4);
        const std::string linkText = "< a href=www." + rest + ">www." + rest + "</a>";
        platform_.subclass.SetText(client::ChatInputWindow(services), "");
        platform_.subclass.SetText(client::ChatInputWindow(services), linkText);
        Check1.value = 0;
    }
}

}  // namespace ui
