#pragma once

#include <cstdint>

#include "platform/form_canvas.h"
#include "platform/form_settings.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// A window's client area as a form canvas: lines go straight onto the
// window's device context with a pen of the form's style, width and color,
// in its draw mode, and are gone at the window's next repaint, as on a form
// without persistent drawing.
class FormCanvas : public platform::FormCanvas {
  public:
    explicit FormCanvas(HWND window) : window_(window) {}

    void SetDrawStyle(std::int16_t style) override { settings_.SetDrawStyle(style); }
    void SetDrawMode(std::int16_t mode) override { settings_.SetDrawMode(mode); }
    void SetScaleMode(ScaleMode mode) override { settings_.SetScaleMode(mode); }
    void SetDrawWidth(std::int16_t width) override { settings_.SetDrawWidth(width); }
    void SetScaleHeight(double units) override { settings_.SetScaleHeight(units); }
    double ScreenWidth() const override;
    // Throws std::runtime_error when the window has no device context (it
    // is gone).
    void DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) override;

  private:
    HWND window_;
    FormSettings settings_;
};

}  // namespace platform::win32
