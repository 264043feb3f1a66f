#include "fade/color_helpers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/round.h"

namespace fade {

namespace {

std::int64_t ReadComponent(const platform::NumberControl& control) {
    const double rounded = core::RoundHalfEven(control.Value());
    // The comparisons are false for NaN, which overflows too.
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max())) {
        throw std::overflow_error("a color component does not fit 16 bits");
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

ColorValue ColorFromControls(const platform::NumberControl& red,
                             const platform::NumberControl& green,
                             const platform::NumberControl& blue) {
    const std::int64_t r = ReadComponent(red);
    const std::int64_t g = ReadComponent(green);
    const std::int64_t b = ReadComponent(blue);
    const std::int64_t value = r + 256 * g + 65536 * b;
    if (value < std::numeric_limits<ColorValue>::min() ||
        value > std::numeric_limits<ColorValue>::max()) {
        throw std::overflow_error("the color does not fit a color value");
    }
    return static_cast<ColorValue>(value);
}

Rgb ColorToRgb(std::int32_t value) {
    const double v = value;
    const double blue = std::floor(v / 65536);
    const double green = std::floor((v - 65536 * blue) / 256);
    const double red = v - 65536 * blue - 256 * green;
    return {static_cast<std::int32_t>(red), static_cast<std::int32_t>(green),
            static_cast<std::int32_t>(blue)};
}

}  // namespace fade
