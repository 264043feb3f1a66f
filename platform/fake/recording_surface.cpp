#include "platform/fake/recording_surface.h"

#include "core/utf8.h"

namespace platform::fake {

namespace {

double UnitsPerPixel(ScaleMode unit) {
    switch (unit) {
        case ScaleMode::kTwips:
            return 15;
        case ScaleMode::kPoints:
            return 0.75;
        default:
            return 1;
    }
}

}  // namespace

void RecordingSurface::Clear() {
    ++clears_;
    drawn_.clear();
}

void RecordingSurface::PrintTransparent(std::string_view text) {
    Drawn drawn = font_;
    drawn.text = text;
    drawn.x = x_;
    drawn.y = y_;
    drawn.unit = unit_;
    drawn_.push_back(std::move(drawn));
}

double RecordingSurface::TextWidth(std::string_view text) const {
    const double pixels = static_cast<double>(core::CharCount(text)) * (font_.bold ? 7 : 6);
    return pixels * UnitsPerPixel(unit_);
}

std::string RecordingSurface::DrawnText() const {
    std::string text;
    for (const auto& drawn : drawn_) {
        text += drawn.text;
    }
    return text;
}

}  // namespace platform::fake
