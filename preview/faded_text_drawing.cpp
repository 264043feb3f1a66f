#include "preview/faded_text_drawing.h"

#include <string>

#include "preview/replace_all.h"
#include "preview/tag_walk.h"

namespace preview {

namespace {

constexpr double kLeftMargin = 2;

class SurfaceTarget : public TagTarget {
  public:
    explicit SurfaceTarget(platform::DrawingSurface& surface) : surface_(surface) {}

    void Character(std::string_view character) override {
        surface_.SetCurrentX(kLeftMargin + x_);
        surface_.SetCurrentY(lineTop_ + shift_);
        surface_.PrintTransparent(character);
        x_ += surface_.TextWidth(character);
    }

    void LineBreak() override {
        lineTop_ += kLineHeight;
        x_ = 0;
    }

    void Bold(bool on) override { surface_.SetFontBold(on); }
    void Italic(bool on) override { surface_.SetFontItalic(on); }
    void Underline(bool on) override { surface_.SetFontUnderline(on); }
    void Strikethru(bool on) override { surface_.SetFontStrikethru(on); }
    void Shift(std::int16_t shift) override { shift_ = shift; }
    void Color(std::int32_t color) override { surface_.SetForeColor(color); }
    void Face(std::string_view name) override { surface_.SetFontName(name); }

  private:
    platform::DrawingSurface& surface_;
    double x_ = 0;
    double lineTop_ = 0;
    std::int16_t shift_ = 0;
};

// The text with every carriage return replaced by the line-break marker, in
// `replaced` when it holds one. Most texts hold none, and are walked as they
// are.
std::string_view WithMarkers(std::string_view text, std::string& replaced,
                             platform::EventLoop& events) {
    if (text.find('\r') == std::string_view::npos) {
        return text;
    }
    replaced = ReplaceAll(text, "\r", kLineBreakMarker, events);
    return replaced;
}

void Draw(platform::DrawingSurface& surface, std::string_view text, platform::EventLoop& events,
          std::string_view startFace) {
    std::string replaced;
    const std::string_view working = WithMarkers(text, replaced, events);
    const platform::ScaleMode callerUnit = surface.GetScaleMode();
    surface.SetScaleMode(platform::ScaleMode::kPixels);
    surface.SetFontName(startFace);
    surface.SetFontSize(10);
    surface.SetFontBold(false);
    surface.SetFontItalic(false);
    surface.SetFontUnderline(false);
    surface.SetFontStrikethru(false);
    surface.SetAutoRedraw(true);
    surface.SetForeColor(0);
    surface.Clear();
    SurfaceTarget target(surface);
    WalkFadedText(working, target, LineBreaks::kMarker);
    surface.SetScaleMode(callerUnit);
}

}  // namespace

void DrawFadedText(platform::DrawingSurface& surface, std::string_view text,
                   platform::EventLoop& events) {
    Draw(surface, text, events, "Webdings");
}

void DrawFadedTextArial(platform::DrawingSurface& surface, std::string_view text,
                        platform::EventLoop& events) {
    Draw(surface, text, events, "Arial");
}

void AppendDrawnText(std::string& out, std::string_view text, platform::EventLoop& events) {
    std::string replaced;
    AppendShownText(out, WithMarkers(text, replaced, events));
}

}  // namespace preview
