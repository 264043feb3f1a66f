#pragma once

#include <cstdint>

#include "fade/color_codes.h"
#include "platform/number_control.h"

namespace fade {

// A color's components by arithmetic on its value; for a negative value blue
// is negative while green and red stay in 0..255.
struct Rgb {
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The color whose red, green and blue are the Values of the three controls,
// each rounded half to even. A Value outside the 16-bit range, or a color that
// does not fit a color value, throws std::overflow_error; a control without a
// Value throws platform::MissingPropertyError.
ColorValue ColorFromControls(const platform::NumberControl& red,
                             const platform::NumberControl& green,
                             const platform::NumberControl& blue);

Rgb ColorToRgb(std::int32_t value);

}  // namespace fade
