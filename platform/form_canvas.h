#pragma once

#include <cstdint>

#include "platform/scale_mode.h"

namespace platform {

// Pen styles and drawing modes of a form, by the platform's numbers.
inline constexpr std::int16_t kDrawStyleInsideSolid = 6;
inline constexpr std::int16_t kDrawModeCopyPen = 13;

// A form as a surface for line drawing. Any of these may fail on a given
// window (by throwing); callers that can do without a setting go on.
// Versions: platform/win32/form_canvas.h, platform/fake/recording_form.h.
class FormCanvas {
  public:
    virtual ~FormCanvas() = default;

    virtual void SetDrawStyle(std::int16_t style) = 0;
    virtual void SetDrawMode(std::int16_t mode) = 0;
    virtual void SetScaleMode(ScaleMode mode) = 0;
    virtual void SetDrawWidth(std::int16_t width) = 0;
    // The number of units that the height of the client area spans.
    virtual void SetScaleHeight(double units) = 0;

    // The width of the whole screen in twips.
    virtual double ScreenWidth() const = 0;

    virtual void DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) = 0;
};

}  // namespace platform
