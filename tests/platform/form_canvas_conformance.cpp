// Behaviour every FormCanvas backend shares with a form drawn by the system:
// where the lines land, in which colors, with which settings.
#include "tests/platform/form_canvas_conformance.h"

#include <stdexcept>
#include <vector>

#include "fade/form_gradient.h"

namespace platform::conformance {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kRed = 0x0000FF;

// The colors of a column of pixels, from row `from` up to `to` excluded.
std::vector<std::int32_t> Column(FormBackend& backend, int x, int from, int to) {
    std::vector<std::int32_t> colors;
    for (int y = from; y < to; ++y) {
        colors.push_back(backend.PixelAt(x, y));
    }
    return colors;
}

std::vector<std::int32_t> Colors(std::initializer_list<std::int32_t> colors) {
    return colors;
}

TEST_P(FormCanvasConformance, AFormMeasuresInTwipsUntilToldOtherwise) {
    FormCanvas& form = backend->NewForm(160, 120);
    const double twipsPerPixel = 1440 / backend->PixelsPerInch();
    form.DrawLine(0, 40 * twipsPerPixel, 100 * twipsPerPixel, 40 * twipsPerPixel, kRed);
    EXPECT_EQ(Column(*backend, 50, 38, 43), Colors({kWhite, kWhite, kRed, kWhite, kWhite}));
    EXPECT_EQ(backend->PixelAt(120, 40), kWhite);
}

TEST_P(FormCanvasConformance, EachScaleModeHasItsUnits) {
    const double ppi = backend->PixelsPerInch();
    const struct {
        ScaleMode mode;
        double y;  // in the mode's units, for row 30
    } cases[] = {
        {ScaleMode::kPixels, 30},
        {ScaleMode::kPoints, 30 * 72 / ppi},
        {ScaleMode::kTwips, 30 * 1440 / ppi},
    };
    for (const auto& c : cases) {
        FormCanvas& form = backend->NewForm(160, 120);
        form.SetScaleMode(c.mode);
        form.DrawLine(0, c.y, c.y, c.y, kRed);
        EXPECT_EQ(Column(*backend, 10, 29, 32), Colors({kWhite, kRed, kWhite}))
            << static_cast<int>(c.mode);
    }
}

TEST_P(FormCanvasConformance, ScaleHeightSpansTheClientAreaDownAndKeepsTheUnitsAcross) {
    FormCanvas& form = backend->NewForm(160, 128);
    form.SetScaleMode(ScaleMode::kPixels);
    form.SetScaleHeight(256);
    form.DrawLine(0, 100, 150, 100, kRed);  // row 50, all the way across
    EXPECT_EQ(Column(*backend, 140, 49, 52), Colors({kWhite, kRed, kWhite}));
    form.DrawLine(20, 150, 20, 250, kRed);  // column 20, rows 75 to 125
    EXPECT_EQ(backend->PixelAt(20, 100), kRed);
    EXPECT_EQ(backend->PixelAt(40, 100), kWhite);

    // A scale mode starts afresh.
    form.SetScaleMode(ScaleMode::kPixels);
    form.DrawLine(0, 100, 150, 100, kRed);
    EXPECT_EQ(Column(*backend, 140, 99, 102), Colors({kWhite, kRed, kWhite}));
}

TEST_P(FormCanvasConformance, DrawWidthAndStyleMakeThePen) {
    FormCanvas& form = backend->NewForm(160, 120);
    form.SetScaleMode(ScaleMode::kPixels);
    form.SetDrawWidth(4);
    form.DrawLine(10, 60, 150, 60, kRed);
    EXPECT_EQ(Column(*backend, 80, 56, 64),
              Colors({kWhite, kWhite, kRed, kRed, kRed, kRed, kWhite, kWhite}));

    form.SetDrawStyle(kDrawStyleInsideSolid);
    form.DrawLine(10, 20, 150, 20, kRed);
    EXPECT_EQ(Column(*backend, 80, 16, 24),
              Colors({kWhite, kWhite, kRed, kRed, kRed, kRed, kWhite, kWhite}));

    form.SetDrawStyle(5);  // transparent
    form.DrawLine(10, 90, 150, 90, kRed);
    EXPECT_EQ(Column(*backend, 80, 86, 94), std::vector<std::int32_t>(8, kWhite));
}

TEST_P(FormCanvasConformance, DrawModeCombinesThePenWithWhatIsThere) {
    const struct {
        std::int16_t mode;
        std::int32_t onWhite;  // a red pen's mark on white
    } cases[] = {
        {1, 0x000000},  // black
        {4, 0xFFFF00},  // the pen inverted
        {6, 0x000000},  // the screen inverted
        {7, 0xFFFF00},  // exclusive or
        {9, kRed},      // and
        {11, kWhite},   // nothing
        {kDrawModeCopyPen, kRed},
        {16, kWhite},
    };
    for (const auto& c : cases) {
        FormCanvas& form = backend->NewForm(160, 120);
        form.SetScaleMode(ScaleMode::kPixels);
        form.SetDrawMode(c.mode);
        form.DrawLine(10, 50, 150, 50, kRed);
        EXPECT_EQ(backend->PixelAt(80, 50), c.onWhite) << c.mode;
    }
    // Exclusive or twice gives back the white.
    FormCanvas& form = backend->NewForm(160, 120);
    form.SetScaleMode(ScaleMode::kPixels);
    form.SetDrawMode(7);
    form.DrawLine(10, 50, 150, 50, kRed);
    form.DrawLine(10, 50, 150, 50, kRed);
    EXPECT_EQ(backend->PixelAt(80, 50), kWhite);
}

TEST_P(FormCanvasConformance, ASettingTheFormDoesNotTakeThrowsAndKeepsTheOldOne) {
    FormCanvas& form = backend->NewForm(160, 120);
    form.SetScaleMode(ScaleMode::kPixels);
    form.SetDrawWidth(2);
    EXPECT_THROW(form.SetDrawStyle(7), std::out_of_range);
    EXPECT_THROW(form.SetDrawStyle(-1), std::out_of_range);
    EXPECT_THROW(form.SetDrawMode(0), std::out_of_range);
    EXPECT_THROW(form.SetDrawMode(17), std::out_of_range);
    EXPECT_THROW(form.SetDrawWidth(0), std::out_of_range);
    EXPECT_THROW(form.SetScaleHeight(0), std::out_of_range);
    EXPECT_THROW(form.SetScaleMode(static_cast<ScaleMode>(7)), std::out_of_range);
    form.DrawLine(10, 50, 150, 50, kRed);
    EXPECT_EQ(Column(*backend, 80, 48, 52), Colors({kWhite, kRed, kRed, kWhite}));
}

TEST_P(FormCanvasConformance, ScreenWidthIsInTwips) {
    FormCanvas& form = backend->NewForm(160, 120);
    EXPECT_EQ(form.ScreenWidth(), backend->ScreenPixels() * 1440 / backend->PixelsPerInch());
}

TEST_P(FormCanvasConformance, FormGradientPaintsEveryRowFromTheTopColorToTheBottomColor) {
    // One pixel row for each of the 256 bands.
    FormCanvas& form = backend->NewForm(200, 256);
    fade::PaintFormGradient(form, 0x000000, 0xFFFFFF);
    for (int y = 0; y < 256; ++y) {
        const std::int32_t gray = backend->PixelAt(0, y) & 0xFF;
        // Band i, two pixels wide, covers the row above it and its own; the
        // next band covers its own row again.
        const std::int32_t band = y == 255 ? 255 : y + 1;
        ASSERT_EQ(backend->PixelAt(0, y), band * 0x010101) << y;
        // Every band spans the form.
        ASSERT_EQ(backend->PixelAt(199, y), gray * 0x010101) << y;
    }

    // Twice as high: band i lies on row 2i and covers the row above it.
    FormCanvas& tall = backend->NewForm(200, 512);
    fade::PaintFormGradient(tall, 0x0000FF, 0xFF0000);
    EXPECT_EQ(backend->PixelAt(100, 0), 0x0000FF);
    EXPECT_EQ(backend->PixelAt(100, 256), 127 + 128 * 65536);
    EXPECT_EQ(backend->PixelAt(100, 510), 0xFF0000);

    FormCanvas& plain = backend->NewForm(200, 100);
    fade::PaintFormGradient(plain, 0x336699, 0x336699);
    for (int y = 0; y < 100; y += 9) {
        EXPECT_EQ(backend->PixelAt(y, y), 0x336699) << y;
    }
}

}  // namespace
}  // namespace platform::conformance
