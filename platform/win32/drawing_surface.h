#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/drawing_surface.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/windows_api.h"

namespace platform::win32 {

// When to draw Webdings letters ourselves instead of through the font.
enum class WebdingsFallback {
    kWhereMissing,  // only where no font of that name is installed
    kAlways,
};

// A picture box drawn with GDI. With persistent drawing on (AutoRedraw), text
// goes into a memory bitmap of the box's size, which the window shows by
// calling Paint from its WM_PAINT; with it off, text goes straight onto the
// window and is lost at the next repaint, which shows the bitmap again.
//
// The preview draws "g" in Webdings, where it is a filled square. Where that
// face is missing (as in a bare Wine prefix), GDI would substitute a letter
// face and show the letter; the surface then draws the square itself, one
// per "g", in a cell as wide as the font is high. Other characters in that
// face are printed with whatever face GDI substitutes.
class DrawingSurface : public platform::DrawingSurface {
  public:
    // A surface of `width` by `height` pixels for the window (0: a surface
    // that is only drawn into, as for tests and pictures).
    DrawingSurface(HWND window, int width, int height,
                   WebdingsFallback fallback = WebdingsFallback::kWhereMissing);
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // What Clear leaves: the back color (white at first), and over it the
    // picture, at the top left corner. The picture stays the caller's.
    void SetBackColor(std::int32_t color);
    void SetPicture(HBITMAP picture);

    // Shows the persistent drawing on a device context, as WM_PAINT does.
    void Paint(HDC target) const;

    // A pixel of the persistent drawing as a color value; -1 outside it.
    std::int32_t PixelAt(int x, int y) const;

    int width() const { return width_; }
    int height() const { return height_; }

    ScaleMode GetScaleMode() const override { return unit_; }
    void SetScaleMode(ScaleMode mode) override { unit_ = mode; }
    void SetFontName(std::string_view name) override;
    void SetFontSize(double points) override;
    void SetFontBold(bool on) override;
    void SetFontItalic(bool on) override;
    void SetFontUnderline(bool on) override;
    void SetFontStrikethru(bool on) override;
    void SetAutoRedraw(bool on) override { autoRedraw_ = on; }
    void SetForeColor(std::int32_t color) override { foreColor_ = color; }
    void Clear() override;
    void SetCurrentX(double x) override { x_ = x; }
    void SetCurrentY(double y) override { y_ = y; }
    void PrintTransparent(std::string_view text) override;
    double TextWidth(std::string_view text) const override;

  private:
    // Pixels of the device for one unit of the current scale mode.
    double PixelsPerUnit() const;
    // The font of the current settings, selected into the memory bitmap's
    // context; made anew after a setting changed.
    void SelectFont() const;
    bool DrawsSquares() const;
    // The width in pixels of a text as drawn, and in the current font.
    int PixelWidth(std::string_view text) const;
    int FontWidth(std::string_view text) const;
    int SquareCell() const;
    void Print(HDC target, int x, int y, std::string_view text) const;

    HWND window_;
    int width_;
    int height_;
    bool webdingsMissing_;
    // Freed in the reverse order: the selections give the context its own
    // font and bitmap back, then the font, the bitmap and the context go.
    ScopedMemoryDc memory_;
    ScopedGdi<HBITMAP> bitmap_;
    mutable ScopedGdi<HFONT> font_;
    std::optional<ScopedSelection> shownBitmap_;
    mutable std::optional<ScopedSelection> shownFont_;
    mutable bool fontChanged_ = true;
    int dpi_ = 96;

    ScaleMode unit_ = ScaleMode::kTwips;
    std::string fontName_ = "MS Sans Serif";
    double fontSize_ = 8.25;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethru_ = false;
    bool autoRedraw_ = false;
    std::int32_t foreColor_ = 0;
    std::int32_t backColor_ = 0xFFFFFF;
    HBITMAP picture_ = nullptr;
    double x_ = 0;
    double y_ = 0;
};

// Whether a font family of that name is installed (EnumFontFamiliesEx).
bool IsFontInstalled(std::string_view face);

}  // namespace platform::win32
