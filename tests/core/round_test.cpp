#include "core/round.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {127.5, 128},
        {-0.5, 0},
        {-1.5, -2},
        {63.75, 64},
        {191.25, 191},
        {14.5, 14},
        {14.500001, 15},
        {0.49999999999999994, 0},
        {1e300, 1e300},
        {-7.0, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    }
}

TEST(RoundToInt32, AgreesWithRoundHalfEvenInBothPrecisions) {
    for (double value : {0.5, 1.5, 2.5, 127.5, 128.5, 254.5, -0.5, -2.5, 14.5, 63.75, 191.25}) {
        EXPECT_EQ(RoundToInt32(value), static_cast<std::int32_t>(RoundHalfEven(value))) << value;
        const auto single = static_cast<float>(value);
        EXPECT_EQ(RoundToInt32(single), static_cast<std::int32_t>(RoundHalfEven(single))) << value;
    }
}

}  // namespace
}  // namespace core
