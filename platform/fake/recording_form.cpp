#include "platform/fake/recording_form.h"

#include "platform/property_error.h"

namespace platform::fake {

void RecordingForm::Check(Step step) const {
    if (failing_.contains(step)) {
        throw MissingPropertyError("for step " + std::to_string(static_cast<int>(step)));
    }
}

void RecordingForm::SetDrawStyle(std::int16_t style) {
    Check(Step::kDrawStyle);
    drawStyle = style;
}

void RecordingForm::SetDrawMode(std::int16_t mode) {
    Check(Step::kDrawMode);
    drawMode = mode;
}

void RecordingForm::SetScaleMode(ScaleMode mode) {
    Check(Step::kScaleMode);
    scaleMode = mode;
}

void RecordingForm::SetDrawWidth(std::int16_t width) {
    Check(Step::kDrawWidth);
    drawWidth = width;
}

void RecordingForm::SetScaleHeight(double units) {
    Check(Step::kScaleHeight);
    scaleHeight = units;
}

double RecordingForm::ScreenWidth() const {
    Check(Step::kScreenWidth);
    return screenWidth_;
}

void RecordingForm::DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) {
    Check(Step::kDrawLine);
    lines.push_back({x1, y1, x2, y2, color});
}

}  // namespace platform::fake
