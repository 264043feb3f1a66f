#include "platform/win32/drawing_surface.h"

#include <cmath>
#include <utility>

#include "core/utf8.h"
#include "platform/win32/system_code_page.h"

namespace platform::win32 {

namespace {

constexpr std::string_view kWebdings = "webdings";
constexpr std::string_view kSquareLetter = "g";

COLORREF ToColorRef(std::int32_t color) {
    // The low three bytes are red, green and blue, as in a COLORREF.
    return static_cast<COLORREF>(color) & 0xFFFFFF;
}

int CALLBACK CountFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;  // one is enough
}

}  // namespace

bool IsFontInstalled(std::string_view face) {
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    const std::string bytes = ToSystemCodePage(face).substr(0, LF_FACESIZE - 1);
    bytes.copy(wanted.lfFaceName, bytes.size());
    bool found = false;
    const ScopedWindowDc screen(nullptr);
    EnumFontFamiliesExA(screen.get(), &wanted, &CountFamily, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

DrawingSurface::DrawingSurface(HWND window, int width, int height, WebdingsFallback fallback)
    : window_(window),
      width_(width),
      height_(height),
      webdingsMissing_(fallback == WebdingsFallback::kAlways || !IsFontInstalled("Webdings")) {
    {
        const ScopedWindowDc screen(nullptr);
        memory_.reset(CreateCompatibleDC(screen.get()));
        bitmap_.reset(CreateCompatibleBitmap(screen.get(), width, height));
        dpi_ = GetDeviceCaps(screen.get(), LOGPIXELSY);
    }
    shownBitmap_.emplace(memory_.get(), bitmap_.get());
    SetBkMode(memory_.get(), TRANSPARENT);
    Clear();
}

void DrawingSurface::SetBackColor(std::int32_t color) {
    backColor_ = color;
}

void DrawingSurface::SetPicture(HBITMAP picture) {
    picture_ = picture;
}

void DrawingSurface::Paint(HDC target) const {
    BitBlt(target, 0, 0, width_, height_, memory_.get(), 0, 0, SRCCOPY);
}

std::int32_t DrawingSurface::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return -1;
    }
    return static_cast<std::int32_t>(GetPixel(memory_.get(), x, y));
}

void DrawingSurface::SetFontName(std::string_view name) {
    fontName_ = name;
    fontChanged_ = true;
}

void DrawingSurface::SetFontSize(double points) {
    fontSize_ = points;
    fontChanged_ = true;
}

void DrawingSurface::SetFontBold(bool on) {
    bold_ = on;
    fontChanged_ = true;
}

void DrawingSurface::SetFontItalic(bool on) {
    italic_ = on;
    fontChanged_ = true;
}

void DrawingSurface::SetFontUnderline(bool on) {
    underline_ = on;
    fontChanged_ = true;
}

void DrawingSurface::SetFontStrikethru(bool on) {
    strikethru_ = on;
    fontChanged_ = true;
}

void DrawingSurface::Clear() {
    {
        const ScopedGdi<HBRUSH> back(CreateSolidBrush(ToColorRef(backColor_)));
        const RECT all = {0, 0, width_, height_};
        FillRect(memory_.get(), &all, back.get());
    }
    if (picture_ != nullptr) {
        const ScopedMemoryDc source(CreateCompatibleDC(memory_.get()));
        const ScopedSelection shown(source.get(), picture_);
        BITMAP size = {};
        GetObjectA(picture_, sizeof size, &size);
        BitBlt(memory_.get(), 0, 0, size.bmWidth, size.bmHeight, source.get(), 0, 0, SRCCOPY);
    }
    if (window_ != nullptr) {
        InvalidateRect(window_, nullptr, FALSE);
    }
}

void DrawingSurface::PrintTransparent(std::string_view text) {
    const int x = static_cast<int>(std::lround(x_ * PixelsPerUnit()));
    const int y = static_cast<int>(std::lround(y_ * PixelsPerUnit()));
    if (autoRedraw_ || window_ == nullptr) {
        Print(memory_.get(), x, y, text);
        if (window_ != nullptr) {
            InvalidateRect(window_, nullptr, FALSE);
        }
    } else {
        const ScopedWindowDc target(window_);
        Print(target.get(), x, y, text);
    }
}

double DrawingSurface::TextWidth(std::string_view text) const {
    return PixelWidth(text) / PixelsPerUnit();
}

double DrawingSurface::PixelsPerUnit() const {
    return platform::PixelsPerUnit(unit_, dpi_);
}

void DrawingSurface::SelectFont() const {
    if (!fontChanged_) {
        return;
    }
    LOGFONTA wanted = {};
    wanted.lfHeight = -static_cast<LONG>(std::lround(fontSize_ * dpi_ / 72.0));
    wanted.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
    wanted.lfItalic = italic_;
    wanted.lfUnderline = underline_;
    wanted.lfStrikeOut = strikethru_;
    wanted.lfCharSet = DEFAULT_CHARSET;
    const std::string face = ToSystemCodePage(fontName_).substr(0, LF_FACESIZE - 1);
    face.copy(wanted.lfFaceName, face.size());
    ScopedGdi<HFONT> made(CreateFontIndirectA(&wanted));
    fontChanged_ = false;
    // Without a new font the surface draws on in the one it has, which stays
    // selected and so must not be deleted.
    if (!made) {
        return;
    }
    // The context's own font goes back in before the one it held is deleted.
    shownFont_.reset();
    font_ = std::move(made);
    shownFont_.emplace(memory_.get(), font_.get());
}

bool DrawingSurface::DrawsSquares() const {
    return webdingsMissing_ && core::ToLower(fontName_) == kWebdings;
}

int DrawingSurface::PixelWidth(std::string_view text) const {
    if (!DrawsSquares()) {
        return FontWidth(text);
    }
    int width = 0;
    for (const std::string_view character : core::SplitChars(text)) {
        width += character == kSquareLetter ? SquareCell() : FontWidth(character);
    }
    return width;
}

int DrawingSurface::FontWidth(std::string_view text) const {
    SelectFont();
    const std::string bytes = ToSystemCodePage(text);
    SIZE size = {};
    GetTextExtentPoint32A(memory_.get(), bytes.data(), static_cast<int>(bytes.size()), &size);
    return size.cx;
}

// Webdings' square fills most of an em: its cell is one em wide.
int DrawingSurface::SquareCell() const {
    SelectFont();
    TEXTMETRICA metrics = {};
    GetTextMetricsA(memory_.get(), &metrics);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

void DrawingSurface::Print(HDC target, int x, int y, std::string_view text) const {
    SelectFont();
    const ScopedSelection font(target, font_.get());
    SetBkMode(target, TRANSPARENT);
    SetTextColor(target, ToColorRef(foreColor_));
    if (!DrawsSquares()) {
        const std::string bytes = ToSystemCodePage(text);
        TextOutA(target, x, y, bytes.data(), static_cast<int>(bytes.size()));
    } else {
        TEXTMETRICA metrics = {};
        GetTextMetricsA(memory_.get(), &metrics);
        const int cell = SquareCell();
        const int side = static_cast<int>(std::lround(cell * 0.8));
        for (const std::string_view character : core::SplitChars(text)) {
            if (character == kSquareLetter) {
                // The square stands on the baseline, in the middle of its cell.
                const ScopedGdi<HBRUSH> fill(CreateSolidBrush(ToColorRef(foreColor_)));
                const int left = x + (cell - side) / 2;
                const int top = y + metrics.tmAscent - side;
                const RECT square = {left, top, left + side, top + side};
                FillRect(target, &square, fill.get());
            } else {
                const std::string bytes = ToSystemCodePage(character);
                TextOutA(target, x, y, bytes.data(), static_cast<int>(bytes.size()));
            }
            x += PixelWidth(character);
        }
    }
}

}  // namespace platform::win32
