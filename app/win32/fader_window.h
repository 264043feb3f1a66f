#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/subclass_control.h"
#include "platform/win32/drawing_surface.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"
#include "ui/fader.h"

namespace app::win32 {

// The main window on the screen: a fixed, topmost tool window that shows the
// model ui::Fader (its controls laid out from their twips at the system's
// DPI) and hands the user's clicks and scrolls to the model's handlers.
//
// The window and its preview box exist from construction on, hidden, so the
// platform around the model can be made for them; Run then builds the other
// controls from the model, runs Load, shows the window and runs the program
// until the window closes.
//
// While the chat client holds a key for the model's report handler, the
// user's clicks, scrolls and close wait until the client has taken the
// answer: run before, a click's announcement or detach would take the place
// of the typed line in the box.
class FaderWindow {
  public:
    FaderWindow();
    FaderWindow(const FaderWindow&) = delete;
    FaderWindow& operator=(const FaderWindow&) = delete;

    HWND handle() const { return window_.get(); }

    // The preview box Picture1 as the renderer draws on it.
    platform::win32::DrawingSurface& preview() { return *preview_; }

    // Returns the program's exit code when the window has closed. The
    // subclassing control is the one the model was given; the window
    // detaches it when it closes.
    int Run(ui::Fader& fader, platform::SubclassControl& subclass);

  private:
    // A child window the program paints itself and that may take clicks.
    struct Control {
        HWND window = nullptr;
        std::function<void(HDC, const RECT&)> paint;
        std::function<void()> click;  // empty: no clicks
        const ui::Label* label = nullptr;
    };

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    static LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);
    static LRESULT HandleControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Twips turned into pixels at the system's DPI.
    RECT Place(const ui::Bounds& bounds) const;
    Control& AddControl(const ui::Bounds& bounds, const std::string& text);
    void AddLabel(ui::Label& label, void (ui::Fader::*handler)());
    void AddPicture(const ui::PictureButton& picture, void (ui::Fader::*handler)(), bool logo);
    void AddScrollBar();
    void PaintLabel(HDC target, const RECT& area, const ui::Label& label) const;

    // Brings the controls in line with the model after a handler ran.
    void Refresh();
    void Scroll(int request, int thumb);
    void Close();
    // Runs a handler of the model, then shows what it changed.
    void Call(void (ui::Fader::*handler)());
    // Runs what the user asked for now, or once no report is open, after
    // what was asked before.
    void Act(std::function<void()> action);
    void RunHeldActions();

    int dpiX_ = 96;
    int dpiY_ = 96;
    HBITMAP Texture() const { return texture_.get(); }

    platform::win32::ScopedGdi<HBITMAP> texture_;
    Control previewBox_;
    std::unique_ptr<platform::win32::DrawingSurface> preview_;
    std::vector<std::unique_ptr<Control>> controls_;
    HWND scrollBar_ = nullptr;
    ui::Fader* fader_ = nullptr;
    platform::SubclassControl* subclass_ = nullptr;
    bool closing_ = false;
    std::deque<std::function<void()>> held_;
    // Last, so that the window, and its children with it, goes first,
    // while all that its messages reach is still here.
    platform::win32::ScopedWindow window_;
};

}  // namespace app::win32
