// fader.exe: the main window "Tidewell Fader By Quill" over the real
// platform, with fader_hook.dll beside it.
#include <array>
#include <exception>
#include <optional>
#include <string>

#include "app/win32/fader_window.h"
#include "platform/services.h"
#include "platform/win32/clock.h"
#include "platform/win32/color_dialog.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/message_box.h"
#include "platform/win32/subclass_control.h"
#include "platform/win32/system_code_page.h"
#include "platform/win32/test_timeline.h"
#include "platform/win32/window_manager.h"
#include "ui/fader.h"

namespace {

// The program does not start without what lets it watch the chat room
// safely, and says why.
int Refuse(const std::string& why) {
    const std::string text = platform::win32::ToSystemCodePage(why);
    MessageBoxA(nullptr, text.c_str(), ui::Fader::kCaption, MB_OK | MB_ICONERROR);
    return 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const platform::win32::test_timeline::Joined timeline;
    std::optional<platform::win32::SubclassControl> subclass;
    try {
        subclass.emplace();
    } catch (const std::exception& failure) {
        return Refuse(std::string("Tidewell Fader cannot start: ") + failure.what());
    }
    app::win32::FaderWindow window;
    const platform::WindowHandle self = platform::win32::FromHwnd(window.handle());

    platform::win32::WindowManager windows;
    platform::win32::EventLoop events;
    platform::win32::Clock clock;
    const platform::Services services{windows, events, clock};
    platform::win32::MessageBoxService messages(self);
    std::array<platform::win32::ColorDialog, 4> dialogs;
    for (auto& dialog : dialogs) {
        dialog.SetOwner(self);
    }
    ui::Fader fader({services,
                     messages,
                     *subclass,
                     {&dialogs[0], &dialogs[1], &dialogs[2], &dialogs[3]},
                     window.preview()});
    return window.Run(fader, *subclass);
}
