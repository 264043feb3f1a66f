#include "fade/color_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/fake/number_box.h"
#include "platform/property_error.h"

namespace fade {
namespace {

using platform::fake::NumberBox;

TEST(ColorToRgb, SplitsTheValueByArithmetic) {
    const struct {
        std::int32_t value;
        Rgb rgb;
    } cases[] = {
        {0x0000FF, {255, 0, 0}},
        {0xFF8000, {0, 128, 255}},
        {0, {0, 0, 0}},
        {0xFFFFFF, {255, 255, 255}},
        {0x1000000, {0, 0, 256}},
        {-1, {255, 255, -1}},
        {std::numeric_limits<std::int32_t>::min(), {0, 0, -32768}},
        {std::numeric_limits<std::int32_t>::max(), {255, 255, 32767}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorToRgb(c.value), c.rgb) << c.value;
    }
}

TEST(ColorFromControls, BuildsTheColorFromRedGreenAndBlue) {
    EXPECT_EQ(ColorFromControls(NumberBox(255), NumberBox(128), NumberBox(0)), 0x0080FF);
    EXPECT_EQ(ColorFromControls(NumberBox(0), NumberBox(0), NumberBox(255)), 0xFF0000);
    // Values are rounded half to even.
    EXPECT_EQ(ColorFromControls(NumberBox(127.5), NumberBox(128.5), NumberBox(0.5)), 0x008080);
}

TEST(ColorFromControls, PassesErrorsToTheCaller) {
    EXPECT_THROW(ColorFromControls(NumberBox(1), NumberBox(), NumberBox(1)),
                 platform::MissingPropertyError);
    EXPECT_THROW(ColorFromControls(NumberBox(32767.5), NumberBox(0), NumberBox(0)),
                 std::overflow_error);
    EXPECT_THROW(ColorFromControls(NumberBox(0), NumberBox(-32769), NumberBox(0)),
                 std::overflow_error);
    EXPECT_THROW(ColorFromControls(NumberBox(0), NumberBox(0), NumberBox(std::nan(""))),
                 std::overflow_error);
    // 16-bit components whose color does not fit 32 bits.
    EXPECT_THROW(ColorFromControls(NumberBox(0), NumberBox(32767), NumberBox(32767)),
                 std::overflow_error);
}

}  // namespace
}  // namespace fade
