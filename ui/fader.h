#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/color_dialog.h"
#include "platform/drawing_surface.h"
#include "platform/message_box.h"
#include "platform/services.h"
#include "platform/subclass_control.h"
#include "ui/announcements.h"
#include "ui/controls.h"
#include "ui/fade_settings.h"

namespace ui {

// What the main window is given by the platform that shows it.
struct FaderPlatform {
    const platform::Services& services;
    platform::MessageBoxService& messages;
    platform::SubclassControl& subclass;            // SubClass1
    std::array<platform::ColorDialog*, 4> dialogs;  // Com1 to Com4
    platform::DrawingSurface& preview;              // Picture1
};

// The main window "Tidewell Fader By Quill": its controls, which hold every
// setting, and its event handlers. The platform creates the window, calls
// Load before showing it, calls the handlers as events arrive and Unload
// when it closes.
class Fader {
  public:
    static constexpr const char* kCaption = "Tidewell Fader By Quill";
    // The window class the desktop knows the window by.
    static constexpr const char* kWindowClass = "TidewellFader";
    // Place and inner size of the window, in twips from the top left of the screen.
    static constexpr Bounds kWindowBounds{3855, 3885, 3285, 1695};

    explicit Fader(FaderPlatform platform);

    // The window's own handle, once the platform has created it.
    void SetWindowHandle(platform::WindowHandle self) { self_ = self; }

    FadeSettings Settings() const;

    // Event handlers.
    void Load();
    void Unload();
    void Image2_Click();  // START
    void Image1_Click();  // STOP
    void Image4_Click();  // HELP
    void Image3_Click();  // logo: home page
    void Image6_Click();  // ADVERTISE
    void color1_Click();
    void color2_Click();
    void Color3_Click();
    void color4_Click();
    void numb_Change();
    // The message event of SubClass1: the chat line interceptor.
    void SubClass1_WndMessage(platform::WindowHandle window, std::uint32_t message,
                              std::int32_t wParam, std::int32_t lParam);

    void RefreshPreview();
    void KeepOnTop();

    // The controls, under their form names.
    Label color1, color2, Color3, color4;
    PictureButton Image1, Image2, Image3, Image4, Image5, Image6;
    ScrollBar numb;
    Bounds Picture1;
    CheckBox link, Check1;
    TextBox Text2;
    Label fnt1, Fnt, Label1;

  private:
    void AnnounceAfterByLine(AnnouncementLine line);
    // Sends the font tag and the line as one chat line.
    void Announce(AnnouncementLine line);
    // Sends a line of the fader's own to the room after every typed line
    // whose Enter the box took before: through the box being faded, in the
    // order of its queue, or once the box holds no typed line's key;
    // nothing when no room is open.
    void Send(std::string_view line);
    void ChooseColor(Label& label, platform::ColorDialog& dialog);
    void DrawPreview(std::string_view sample);

    FaderPlatform platform_;
    platform::WindowHandle self_ = 0;
    bool unloading_ = false;
};

// The preview sample: fifteen "g", a row of squares in the Webdings face.
inline constexpr std::string_view kPreviewSample = "ggggggggggggggg";

// The message START shows when it cannot watch the chat input box: why,
// and what to do about it.
std::string AttachFailureText(platform::AttachFailure failure);

// The texts of HELP's three message boxes.
std::array<std::string, 3> HelpTexts();

}  // namespace ui
