// The GDI drawing surface with the preview renderer on it.
#include <gtest/gtest.h>

#include "platform/fake/event_loop.h"
#include "platform/win32/drawing_surface.h"
#include "platform/win32/scoped_handle.h"
#include "preview/faded_text_drawing.h"

namespace platform::win32 {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kBlue = 0xFF0000;

int ScreenDpi() {
    const ScopedWindowDc screen(nullptr);
    return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

// The colors met along the middle of the preview's row, each run once.
std::vector<std::int32_t> ColorsAlongTheRow(const DrawingSurface& surface, int y) {
    std::vector<std::int32_t> colors;
    for (int x = 0; x < surface.width(); ++x) {
        const std::int32_t color = surface.PixelAt(x, y);
        if (colors.empty() || colors.back() != color) {
            colors.push_back(color);
        }
    }
    return colors;
}

class Win32DrawingSurfaceTest : public ::testing::TestWithParam<WebdingsFallback> {
  protected:
    fake::EventLoop events;
};

// Whether Webdings is drawn by the font or by the surface, a "g" is a filled
// square in its color, and the next one stands to its right.
TEST_P(Win32DrawingSurfaceTest, AWebdingsGIsASquareInItsColor) {
    DrawingSurface surface(nullptr, 120, 16, GetParam());
    preview::DrawFadedText(surface, "<Font Color=#FF0000>g<Font Color=#0000FF>g", events);

    EXPECT_EQ(ColorsAlongTheRow(surface, 8),
              (std::vector<std::int32_t>{kWhite, kRed, kWhite, kBlue, kWhite}));
}

INSTANTIATE_TEST_SUITE_P(FontOrFallback, Win32DrawingSurfaceTest,
                         ::testing::Values(WebdingsFallback::kWhereMissing,
                                           WebdingsFallback::kAlways));

int CALLBACK KeepFirstFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM name) {
    *reinterpret_cast<std::string*>(name) = font->lfFaceName;
    return 0;
}

TEST(Win32DrawingSurface, KnowsWhichFontsAreInstalled) {
    LOGFONTA any = {};
    any.lfCharSet = DEFAULT_CHARSET;
    std::string installed;
    EnumFontFamiliesExA(ScopedWindowDc(nullptr).get(), &any, &KeepFirstFamily,
                        reinterpret_cast<LPARAM>(&installed), 0);
    ASSERT_FALSE(installed.empty());

    EXPECT_TRUE(IsFontInstalled(installed)) << installed;
    EXPECT_FALSE(IsFontInstalled("No Such Face At All"));
}

TEST(Win32DrawingSurface, FallbackSquaresKeepTheirCellWidthInEveryUnit) {
    DrawingSurface surface(nullptr, 50, 20, WebdingsFallback::kAlways);
    surface.SetFontName("Webdings");
    surface.SetFontSize(10);
    surface.SetScaleMode(ScaleMode::kPixels);
    const double one = surface.TextWidth("g");
    EXPECT_GT(one, 8);
    EXPECT_EQ(surface.TextWidth("ggg"), 3 * one);

    const int dpi = ScreenDpi();
    surface.SetScaleMode(ScaleMode::kTwips);
    EXPECT_DOUBLE_EQ(surface.TextWidth("g"), one * 1440 / dpi);
    surface.SetScaleMode(ScaleMode::kPoints);
    EXPECT_DOUBLE_EQ(surface.TextWidth("g"), one * 72 / dpi);
}

TEST(Win32DrawingSurface, PositionsAreInTheCurrentUnit) {
    DrawingSurface surface(nullptr, 100, 40);
    surface.SetFontName("Webdings");
    surface.SetFontSize(10);
    surface.SetForeColor(kRed);
    surface.SetAutoRedraw(true);
    surface.SetScaleMode(ScaleMode::kTwips);
    const int dpi = ScreenDpi();
    // 40 pixels to the right, in twips.
    surface.SetCurrentX(40.0 * 1440 / dpi);
    surface.SetCurrentY(0);
    surface.PrintTransparent("g");

    const auto colors = ColorsAlongTheRow(surface, 8);
    EXPECT_EQ(colors, (std::vector<std::int32_t>{kWhite, kRed, kWhite}));
    EXPECT_EQ(surface.PixelAt(38, 8), kWhite);
}

TEST(Win32DrawingSurface, ClearLeavesTheBackColorAndPicture) {
    fake::EventLoop events;
    DrawingSurface surface(nullptr, 40, 20);
    surface.SetBackColor(kBlue);
    ScopedGdi<HBITMAP> picture;
    {
        const ScopedWindowDc screen(nullptr);
        picture.reset(CreateCompatibleBitmap(screen.get(), 10, 10));
        const ScopedMemoryDc pictureDc(CreateCompatibleDC(screen.get()));
        const ScopedSelection selected(pictureDc.get(), picture.get());
        const RECT all = {0, 0, 10, 10};
        FillRect(pictureDc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    surface.SetPicture(picture.get());

    preview::DrawFadedTextArial(surface, "<Font Color=#FF0000>WWWWWW", events);
    surface.Clear();
    EXPECT_EQ(surface.PixelAt(5, 5), 0);
    EXPECT_EQ(surface.PixelAt(30, 10), kBlue);
}

// A window that shows the surface's persistent drawing when it is painted.
LRESULT CALLBACK ShowSurface(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        const ScopedPaint paint(window);
        reinterpret_cast<const DrawingSurface*>(GetWindowLongPtrA(window, GWLP_USERDATA))
            ->Paint(paint.get());
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(Win32DrawingSurface, OnlyPersistentDrawingComesBackWhenTheWindowIsRepainted) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &ShowSurface;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "FaderSurfaceTest";
    RegisterClassA(&windowClass);
    const ScopedWindow owned(CreateWindowExA(0, "FaderSurfaceTest", "", WS_POPUP | WS_VISIBLE, 0, 0,
                                             60, 20, nullptr, nullptr, GetModuleHandleA(nullptr),
                                             nullptr));
    const HWND window = owned.get();
    ASSERT_NE(window, nullptr);
    DrawingSurface surface(window, 60, 20);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&surface));
    surface.SetScaleMode(ScaleMode::kPixels);
    surface.SetFontName("Webdings");
    surface.SetFontSize(10);
    UpdateWindow(window);

    surface.SetAutoRedraw(true);
    surface.SetForeColor(kRed);
    surface.PrintTransparent("g");
    surface.SetAutoRedraw(false);
    surface.SetForeColor(kBlue);
    surface.SetCurrentX(30);
    surface.PrintTransparent("g");
    const ScopedWindowDc shown(window);
    EXPECT_EQ(static_cast<std::int32_t>(GetPixel(shown.get(), 36, 8)), kBlue);

    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(static_cast<std::int32_t>(GetPixel(shown.get(), 6, 8)), kRed);
    EXPECT_EQ(static_cast<std::int32_t>(GetPixel(shown.get(), 36, 8)), kWhite);
    EXPECT_EQ(surface.PixelAt(36, 8), kWhite);
}

}  // namespace
}  // namespace platform::win32
