#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scale_mode.h"

namespace platform {

// A picture box as the preview renderers draw on it. Positions and widths are
// in the surface's current unit; the font settings hold for every text printed
// or measured after them.
class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    virtual ScaleMode GetScaleMode() const = 0;
    virtual void SetScaleMode(ScaleMode mode) = 0;

    virtual void SetFontName(std::string_view name) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetFontBold(bool on) = 0;
    virtual void SetFontItalic(bool on) = 0;
    virtual void SetFontUnderline(bool on) = 0;
    virtual void SetFontStrikethru(bool on) = 0;

    // Keeps what is drawn when the window is repainted.
    virtual void SetAutoRedraw(bool on) = 0;
    virtual void SetForeColor(std::int32_t color) = 0;

    // Erases everything drawn; a background picture stays.
    virtual void Clear() = 0;

    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;

    // Prints at the current position in the fore color, leaving the
    // background behind the characters as it is.
    virtual void PrintTransparent(std::string_view text) = 0;

    virtual double TextWidth(std::string_view text) const = 0;
};

}  // namespace platform
