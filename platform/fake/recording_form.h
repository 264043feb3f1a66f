#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/form_canvas.h"
#include "platform/form_settings.h"

namespace platform::fake {

// A form that keeps its drawing settings and every line drawn on it, and
// shows what the lines left on its white client area, pixel by pixel, at 96
// pixels to the inch. It takes and refuses the settings that a real window
// does. Each step can also be told to fail, as it does on a window that
// lacks it.
class RecordingForm : public platform::FormCanvas {
  public:
    enum class Step {
        kDrawStyle,
        kDrawMode,
        kScaleMode,
        kDrawWidth,
        kScaleHeight,
        kScreenWidth,
        kDrawLine,
    };

    struct Line {
        double x1, y1, x2, y2;
        std::int32_t color;

        friend bool operator==(const Line&, const Line&) = default;
    };

    static constexpr double kPixelsPerInch = 96;

    explicit RecordingForm(double screenWidth = 1024 * 15, int clientWidth = 320,
                           int clientHeight = 240)
        : screenWidth_(screenWidth), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

    void SetDrawStyle(std::int16_t style) override;
    void SetDrawMode(std::int16_t mode) override;
    void SetScaleMode(ScaleMode mode) override;
    void SetDrawWidth(std::int16_t width) override;
    void SetScaleHeight(double units) override;
    double ScreenWidth() const override;
    void DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) override;

    void Fail(Step step) { failing_.insert(step); }

    // The color value of the client area's pixel; -1 outside it.
    std::int32_t PixelAt(int x, int y) const;

    std::optional<std::int16_t> drawStyle;
    std::optional<std::int16_t> drawMode;
    std::optional<ScaleMode> scaleMode;
    std::optional<std::int16_t> drawWidth;
    std::optional<double> scaleHeight;
    std::vector<Line> lines;

  private:
    // A line in pixels, with the pen it was drawn with.
    struct Stroke {
        double x1, y1, x2, y2;
        std::int16_t width, style, mode;
        std::int32_t color;
    };

    void Check(Step step) const;
    static bool Covers(const Stroke& stroke, int x, int y);

    double screenWidth_;
    int clientWidth_;
    int clientHeight_;
    FormSettings settings_;
    std::vector<Stroke> strokes_;
    std::set<Step> failing_;
};

}  // namespace platform::fake
