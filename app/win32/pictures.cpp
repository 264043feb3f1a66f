#include "app/win32/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/win32/scoped_handle.h"

namespace app::win32 {

namespace {

using platform::win32::ScopedGdi;
using platform::win32::ScopedMemoryDc;
using platform::win32::ScopedSelection;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(0, 16, 64);
constexpr COLORREF kPaleBlue = RGB(120, 190, 255);

// A fixed grain: the same texture on every run.
int Grain(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) % 24);
}

std::uint8_t Channel(double value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

HFONT MakeFont(int height, int weight, bool italic, const char* face) {
    return CreateFontA(-height, 0, 0, 0, weight, italic, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH,
                       face);
}

COLORREF Between(COLORREF from, COLORREF to, double share) {
    const auto mix = [share](int a, int b) { return Channel(a + (b - a) * share + 0.5); };
    return RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
               mix(GetBValue(from), GetBValue(to)));
}

// Text with a shadow one pixel down and right, centred in the rectangle.
void DrawShadowedText(HDC target, RECT area, std::string_view text, COLORREF color) {
    const std::string line(text);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    SetBkMode(target, TRANSPARENT);
    OffsetRect(&area, 1, 1);
    SetTextColor(target, kShadow);
    DrawTextA(target, line.c_str(), static_cast<int>(line.size()), &area, format);
    OffsetRect(&area, -1, -1);
    SetTextColor(target, color);
    DrawTextA(target, line.c_str(), static_cast<int>(line.size()), &area, format);
}

}  // namespace

platform::win32::ScopedGdi<HBITMAP> MakeBlueTexture(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    platform::win32::ScopedGdi<HBITMAP> bitmap(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) {
        return bitmap;
    }
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double wave = 0.5 + 0.5 * std::sin(x * 0.19 + 2.2 * std::sin(y * 0.11));
            const int grain = Grain(x, y);
            const std::uint8_t red = Channel(8 + 18 * wave + grain / 3.0);
            const std::uint8_t green = Channel(36 + 48 * wave + grain / 2.0);
            const std::uint8_t blue = Channel(120 + 90 * wave + grain);
            pixels[y * width + x] = (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
        }
    }
    return bitmap;
}

void StretchTexture(HDC target, const RECT& area, HBITMAP texture) {
    if (texture == nullptr) {
        return;
    }
    BITMAP size{};
    GetObjectA(texture, sizeof size, &size);
    const ScopedMemoryDc source(CreateCompatibleDC(target));
    const ScopedSelection selected(source.get(), texture);
    SetStretchBltMode(target, HALFTONE);
    StretchBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
               source.get(), 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
}

void DrawWordPicture(HDC target, const RECT& area, HBITMAP texture, std::string_view word) {
    StretchTexture(target, area, texture);
    RECT edge = area;
    DrawEdge(target, &edge, EDGE_RAISED, BF_RECT);
    const int height = std::max(8, static_cast<int>((area.bottom - area.top) * 0.6));
    const ScopedGdi<HFONT> font(MakeFont(height, FW_BOLD, false, "Arial"));
    const ScopedSelection selected(target, font.get());
    DrawShadowedText(target, area, word, kWhite);
}

void DrawLogoPicture(HDC target, const RECT& area, HBITMAP texture, std::string_view name) {
    StretchTexture(target, area, texture);
    const int height = std::max(8, static_cast<int>((area.bottom - area.top) * 0.75));
    const ScopedGdi<HFONT> font(MakeFont(height, FW_BOLD, true, "Times New Roman"));
    const ScopedSelection selected(target, font.get());
    SetBkMode(target, TRANSPARENT);

    SIZE whole{};
    GetTextExtentPoint32A(target, name.data(), static_cast<int>(name.size()), &whole);
    int x = area.left + std::max(0, static_cast<int>((area.right - area.left - whole.cx) / 2));
    const int y = area.top + (area.bottom - area.top - whole.cy) / 2;
    const double last = std::max<double>(1, static_cast<double>(name.size()) - 1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char letter = name[i];
        SetTextColor(target, kShadow);
        TextOutA(target, x + 1, y + 1, &letter, 1);
        SetTextColor(target, Between(kPaleBlue, kWhite, static_cast<double>(i) / last));
        TextOutA(target, x, y, &letter, 1);
        SIZE size{};
        GetTextExtentPoint32A(target, &letter, 1, &size);
        x += size.cx;
    }
}

}  // namespace app::win32
