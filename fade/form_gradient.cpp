#include "fade/form_gradient.h"

#include <exception>

#include "core/round.h"
#include "fade/color_helpers.h"

namespace fade {

namespace {

template <typename Step>
void Try(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // A window without this setting still gets the others.
    }
}

std::int64_t Blend(std::int32_t start, std::int32_t end, int band) {
    const double product = static_cast<double>(band) * (static_cast<double>(end) - start);
    return static_cast<std::int64_t>(core::RoundHalfEven(start + product / 255));
}

}  // namespace

void PaintFormGradient(platform::FormCanvas& form, ColorValue top, ColorValue bottom) {
    const Rgb from = ColorToRgb(top);
    const Rgb to = ColorToRgb(bottom);
    Try([&] { form.SetDrawStyle(platform::kDrawStyleInsideSolid); });
    Try([&] { form.SetDrawMode(platform::kDrawModeCopyPen); });
    Try([&] { form.SetScaleMode(platform::ScaleMode::kPixels); });
    Try([&] { form.SetDrawWidth(2); });
    Try([&] { form.SetScaleHeight(256); });
    // The screen's width in twips lies far right of any window's edge in
    // pixels, so every band spans the whole form. A band whose reading of it
    // fails is still drawn, to the width last read (0 before any).
    double right = 0;
    for (int band = 0; band < 256; ++band) {
        Try([&] { right = form.ScreenWidth(); });
        const std::int64_t color = Blend(from.red, to.red, band) +
                                   256 * Blend(from.green, to.green, band) +
                                   65536 * Blend(from.blue, to.blue, band);
        Try([&] { form.DrawLine(0, band, right, band - 1, static_cast<std::int32_t>(color)); });
    }
}

}  // namespace fade
