#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>

#include "standin/win32/controls.h"

namespace standin::win32 {

// A child of one of the client's windows: a label, a field that keeps the
// text it is given, or a button that answers a press when the mouse button
// goes up on it.
class Part : public Panel {
  public:
    Part(UINT edge, std::function<void()> pressed) : Panel(edge), pressed_(std::move(pressed)) {}
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    std::function<void()> pressed_;
};

// One of the client's windows with plain children, in the order they are
// added: a document window of the MDI client area, or a window of its own.
class PartsWindow : public Control {
  public:
    explicit PartsWindow(bool document) : document_(document) {}

    // Adds a child of the class; `pressed`, when given, answers its presses.
    HWND AddPart(std::string_view className, std::string_view title,
                 std::function<void()> pressed = {});
    // The child at the place, counted from 0 in the order of adding.
    HWND PartAt(std::size_t place) const;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Layout();

    bool document_;
    std::deque<Part> parts_;
};

}  // namespace standin::win32
