#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/form_canvas.h"
#include "platform/scale_mode.h"

namespace platform {

// The drawing settings of a form and how its units become pixels, kept alike
// by both versions of FormCanvas. A value the form does not take throws
// std::out_of_range and leaves the setting as it was.
class FormSettings {
  public:
    // Pen styles 0 (solid) to 6 (inside solid), the system's own numbers.
    void SetDrawStyle(std::int16_t style) {
        if (style < 0 || style > 6) {
            throw std::out_of_range("no such draw style");
        }
        drawStyle_ = style;
    }
    // Modes 1 (black) to 16 (white), the system's binary raster operations.
    void SetDrawMode(std::int16_t mode) {
        if (mode < 1 || mode > 16) {
            throw std::out_of_range("no such draw mode");
        }
        drawMode_ = mode;
    }
    void SetDrawWidth(std::int16_t width) {
        if (width < 1) {
            throw std::out_of_range("a pen is at least one pixel wide");
        }
        drawWidth_ = width;
    }
    // The user scale keeps the units the form had; any other mode starts
    // both directions afresh in its own units.
    void SetScaleMode(ScaleMode mode) {
        if (mode == ScaleMode::kUser) {
            scaleMode_ = mode;
            return;
        }
        if (mode != ScaleMode::kTwips && mode != ScaleMode::kPoints && mode != ScaleMode::kPixels) {
            throw std::out_of_range("no such scale mode");
        }
        scaleMode_ = mode;
        unit_ = mode;
        scaleHeight_.reset();
    }
    // The client area's height spans this many units, whatever its size in
    // pixels, from then on; the scale becomes the user's.
    void SetScaleHeight(double units) {
        if (units == 0 || !std::isfinite(units)) {
            throw std::out_of_range("a scale height is a number other than 0");
        }
        scaleMode_ = ScaleMode::kUser;
        scaleHeight_ = units;
    }

    std::int16_t drawStyle() const { return drawStyle_; }
    std::int16_t drawMode() const { return drawMode_; }
    std::int16_t drawWidth() const { return drawWidth_; }
    ScaleMode scaleMode() const { return scaleMode_; }

    // Pixels for one unit across, and down a client area that many pixels
    // high, on a device with that many pixels to the inch.
    double PixelsPerUnitX(double pixelsPerInch) const {
        return PixelsPerUnit(unit_, pixelsPerInch);
    }
    double PixelsPerUnitY(double pixelsPerInch, int clientHeight) const {
        return scaleHeight_ ? clientHeight / *scaleHeight_ : PixelsPerUnit(unit_, pixelsPerInch);
    }

  private:
    std::int16_t drawStyle_ = 0;
    std::int16_t drawMode_ = kDrawModeCopyPen;
    std::int16_t drawWidth_ = 1;
    ScaleMode scaleMode_ = ScaleMode::kTwips;
    // The units of both directions, until a scale height replaces them down.
    ScaleMode unit_ = ScaleMode::kTwips;
    std::optional<double> scaleHeight_;
};

}  // namespace platform
