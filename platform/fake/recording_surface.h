#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing_surface.h"

namespace platform::fake {

// A drawing surface that keeps every text printed on it, with the position
// and the font settings it was printed with. A character is 6 pixels wide,
// 7 in bold, converted to the current unit.
class RecordingSurface : public platform::DrawingSurface {
  public:
    struct Drawn {
        std::string text;
        double x = 0;
        double y = 0;
        ScaleMode unit = ScaleMode::kTwips;
        std::string fontName;
        double fontSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethru = false;
        std::int32_t color = 0;

        friend bool operator==(const Drawn&, const Drawn&) = default;
    };

    ScaleMode GetScaleMode() const override { return unit_; }
    void SetScaleMode(ScaleMode mode) override { unit_ = mode; }
    void SetFontName(std::string_view name) override { font_.fontName = name; }
    void SetFontSize(double points) override { font_.fontSize = points; }
    void SetFontBold(bool on) override { font_.bold = on; }
    void SetFontItalic(bool on) override { font_.italic = on; }
    void SetFontUnderline(bool on) override { font_.underline = on; }
    void SetFontStrikethru(bool on) override { font_.strikethru = on; }
    void SetAutoRedraw(bool on) override { autoRedraw_ = on; }
    void SetForeColor(std::int32_t color) override { font_.color = color; }
    void Clear() override;
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void PrintTransparent(std::string_view text) override;
    double TextWidth(std::string_view text) const override;

    // Everything printed since the last Clear, in order.
    const std::vector<Drawn>& drawn() const { return drawn_; }
    // The texts of drawn() joined.
    std::string DrawnText() const;
    int clears() const { return clears_; }
    bool autoRedraw() const { return autoRedraw_; }
    // The current font settings and color, as a Drawn without text or position.
    Drawn font() const { return font_; }

  private:
    ScaleMode unit_ = ScaleMode::kTwips;
    Drawn font_;
    bool autoRedraw_ = false;
    double x_ = 0;
    double y_ = 0;
    int clears_ = 0;
    std::vector<Drawn> drawn_;
};

}  // namespace platform::fake
