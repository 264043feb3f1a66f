#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/win32/windows_api.h"

namespace standin::win32 {

// A window of the stand-in with a C++ object behind it. Every class that the
// stand-in registers has the same procedure, which hands each message to the
// object whose address came with the window's creation (for an MDI child, in
// its MDICREATESTRUCT).
class Control {
  public:
    virtual ~Control() = default;

    HWND window() const { return window_; }

    // The handler of every message; by default, what Default does.
    virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  protected:
    // What the window does with the messages it leaves alone.
    virtual LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    friend LRESULT CALLBACK ControlProcedure(HWND, UINT, WPARAM, LPARAM);
    HWND window_ = nullptr;
};

LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The answer of a window procedure's work, 0 when the work throws: an
// exception must not leave a window procedure, since unwinding through the
// system's code that called it ends the program.
template <typename Work>
LRESULT AnswerWithoutThrowing(Work&& work) noexcept {
    try {
        return work();
    } catch (...) {
        return 0;
    }
}

// The window's text, and setting it, in UTF-8.
std::string WindowTextOf(HWND window);
void SetWindowTextOf(HWND window, std::string_view text);

// Registers a window class of controls, once.
void RegisterControlClass(std::string_view className, int backgroundColor);

// Creates the window of a control; a parent makes it a visible child.
HWND CreateControl(Control& control, std::string_view className, std::string_view title,
                   HWND parent, DWORD style = 0);

// Answers WM_PAINT for a control: its edge (none for 0), then `draw` with the
// area inside the edge, in the dialog font on a transparent background.
void PaintControl(HWND window, UINT edge, const std::function<void(HDC, RECT)>& draw);

// A plain part of the client's window: its background with an edge, and its
// title written in the middle.
class Panel : public Control {
  public:
    explicit Panel(UINT edge = 0) : edge_(edge) {}
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    UINT edge_;
};

}  // namespace standin::win32
