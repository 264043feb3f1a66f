#pragma once

#include <array>

#include "platform/win32/windows_api.h"

#include "platform/color_dialog.h"
#include "platform/window_manager.h"

namespace platform::win32 {

// The system's color dialog (ChooseColorA), modal to its owner window. Each
// instance remembers the color last confirmed in it and its own custom
// colors; it opens without any color preselected.
class ColorDialog : public platform::ColorDialog {
  public:
    ColorDialog() { customColors_.fill(RGB(255, 255, 255)); }

    void SetOwner(WindowHandle owner) { owner_ = owner; }

    void ShowColor() override;
    std::int32_t Color() const override { return color_; }

  private:
    WindowHandle owner_ = 0;
    std::int32_t color_ = 0;
    std::array<COLORREF, 16> customColors_;
};

}  // namespace platform::win32
