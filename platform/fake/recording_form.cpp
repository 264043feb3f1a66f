#include "platform/fake/recording_form.h"

#include <cmath>
#include <string>

#include "platform/property_error.h"

namespace platform::fake {

namespace {

constexpr std::int16_t kDrawStyleTransparent = 5;
constexpr std::int32_t kWhite = 0xFFFFFF;

// A binary raster operation: mode m (1..16) is the truth table m - 1, whose
// bit 2 * pen + destination gives each result bit.
std::int32_t Combine(std::int16_t mode, std::int32_t pen, std::int32_t destination) {
    const int table = mode - 1;
    std::int32_t result = 0;
    if (table & 1) {
        result |= ~pen & ~destination;
    }
    if (table & 2) {
        result |= ~pen & destination;
    }
    if (table & 4) {
        result |= pen & ~destination;
    }
    if (table & 8) {
        result |= pen & destination;
    }
    return result & kWhite;
}

}  // namespace

void RecordingForm::Check(Step step) const {
    if (failing_.contains(step)) {
        throw MissingPropertyError("for step " + std::to_string(static_cast<int>(step)));
    }
}

void RecordingForm::SetDrawStyle(std::int16_t style) {
    Check(Step::kDrawStyle);
    settings_.SetDrawStyle(style);
    drawStyle = style;
}

void RecordingForm::SetDrawMode(std::int16_t mode) {
    Check(Step::kDrawMode);
    settings_.SetDrawMode(mode);
    drawMode = mode;
}

void RecordingForm::SetScaleMode(ScaleMode mode) {
    Check(Step::kScaleMode);
    settings_.SetScaleMode(mode);
    scaleMode = mode;
}

void RecordingForm::SetDrawWidth(std::int16_t width) {
    Check(Step::kDrawWidth);
    settings_.SetDrawWidth(width);
    drawWidth = width;
}

void RecordingForm::SetScaleHeight(double units) {
    Check(Step::kScaleHeight);
    settings_.SetScaleHeight(units);
    scaleHeight = units;
}

double RecordingForm::ScreenWidth() const {
    Check(Step::kScreenWidth);
    return screenWidth_;
}

void RecordingForm::DrawLine(double x1, double y1, double x2, double y2, std::int32_t color) {
    Check(Step::kDrawLine);
    lines.push_back({x1, y1, x2, y2, color});
    const double across = settings_.PixelsPerUnitX(kPixelsPerInch);
    const double down = settings_.PixelsPerUnitY(kPixelsPerInch, clientHeight_);
    const auto pixel = [](double units, double perUnit) { return std::round(units * perUnit); };
    strokes_.push_back({pixel(x1, across), pixel(y1, down), pixel(x2, across), pixel(y2, down),
                        settings_.drawWidth(), settings_.drawStyle(), settings_.drawMode(),
                        color & kWhite});
}

// A pixel is covered when its centre lies across the line within the pen's
// width of it, the band half open as the system fills it, and along the line
// between its ends. A line one pixel wide runs through the centres of the
// pixels at its ends.
bool RecordingForm::Covers(const Stroke& stroke, int x, int y) {
    const double shift = stroke.width == 1 ? 0.5 : 0;
    const double dx = stroke.x2 - stroke.x1;
    const double dy = stroke.y2 - stroke.y1;
    const double length = std::hypot(dx, dy);
    if (length == 0) {
        return false;
    }
    const double px = x + 0.5 - (stroke.x1 + shift);
    const double py = y + 0.5 - (stroke.y1 + shift);
    const double along = (px * dx + py * dy) / length;
    const double across = (py * dx - px * dy) / length;
    const double half = stroke.width / 2.0;
    return along >= 0 && along < length && across >= -half && across < half;
}

std::int32_t RecordingForm::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= clientWidth_ || y >= clientHeight_) {
        return -1;
    }
    std::int32_t color = kWhite;
    for (const Stroke& stroke : strokes_) {
        if (stroke.style != kDrawStyleTransparent && Covers(stroke, x, y)) {
            color = Combine(stroke.mode, stroke.color, color);
        }
    }
    return color;
}

}  // namespace platform::fake
