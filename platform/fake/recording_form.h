#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "platform/form_canvas.h"

namespace platform::fake {

// A form that keeps its drawing settings and every line drawn on it. Each
// step can be told to fail, as it does on a window that lacks it.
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

    explicit RecordingForm(double screenWidth = 1024 * 15) : screenWidth_(screenWidth) {}

    void SetDrawStyle(std::int16_t style) override;
    void SetDrawMode(std::int16_t mode) override;
    void SetScaleMode(ScaleMode mode) override;
    void SetDrawWidth(std::int16_t width) override;
    void SetScaleHeight(double units) override;
    double ScreenWidth() const override;
    void DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) override;

    void Fail(Step step) { failing_.insert(step); }

    std::optional<std::int16_t> drawStyle;
    std::optional<std::int16_t> drawMode;
    std::optional<ScaleMode> scaleMode;
    std::optional<std::int16_t> drawWidth;
    std::optional<double> scaleHeight;
    std::vector<Line> lines;

  private:
    void Check(Step step) const;

    double screenWidth_;
    std::set<Step> failing_;
};

}  // namespace platform::fake
