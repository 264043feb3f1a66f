#include "tests/fade/fade_examples.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fade/fade_multi.h"
#include "fade/fade_piece.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/message_box.h"

namespace fade {
namespace {

using examples::Fade;

// The example through the fade it names, from color values and from their
// components.
std::pair<std::string, std::string> FadeBothWays(const examples::FadeExample& e) {
    platform::fake::EventLoop events;
    platform::fake::MessageBoxService messages;
    const std::int16_t wavy = e.wavy ? kWavyOn : kWavyOff;
    const auto& c = e.colors;
    std::vector<Components> rgb;
    for (const ColorValue color : c) {
        rgb.push_back(SplitColorHex(color));
    }
    switch (e.fade) {
        case Fade::kTwo:
            return {FadeTwoColors(c[0], c[1], e.text, wavy),
                    FadeTwoColorsByRgb(rgb[0], rgb[1], e.text, wavy)};
        case Fade::kThree:
            return {FadeThreeColors(c[0], c[1], c[2], e.text, wavy),
                    FadeThreeColorsByRgb(rgb[0], rgb[1], rgb[2], e.text, wavy)};
        case Fade::kFour:
            return {FadeFourColors(c[0], c[1], c[2], c[3], e.text, wavy, events),
                    FadeFourColorsByRgb(rgb[0], rgb[1], rgb[2], rgb[3], e.text, wavy, events)};
        case Fade::kGeneral:
            return {
                FadeColors(static_cast<std::int16_t>(c.size()), c, e.text, wavy, events, messages),
                FadeThroughColors(rgb, e.text, wavy, events)};
    }
    return {};
}

TEST(FadeExamples, EveryFadeGivesItsExamplesFromValuesAndFromComponents) {
    for (const auto& example : examples::FadeExamples()) {
        const auto [fromValues, fromComponents] = FadeBothWays(example);
        EXPECT_EQ(fromValues, example.html) << example.text;
        EXPECT_EQ(fromComponents, example.html) << example.text;
    }
}

// Components outside 0..255 are written as the color value they make with
// red and blue swapped, in as many digits as that takes.
TEST(FadeByRgb, ComponentsOutsideAByteAreWrittenAsTheirSwappedValue) {
    platform::fake::EventLoop events;
    const Components black{0, 0, 0};
    const Components red300{300, 0, 0};      // 0x12C0000
    const Components blueMinus2{0, 0, -2};   // 0xFFFFFFFE
    const Components green256{0, 256, 0};    // 0x10000
    const Components greenMinus1{0, -1, 0};  // 0xFFFFFF00
    EXPECT_EQ(FadeTwoColorsByRgb(black, red300, "ab", kWavyOff),
              "<Font Color=#960000>a<Font Color=#12C0000>b");
    EXPECT_EQ(FadeThreeColorsByRgb(black, red300, blueMinus2, "ab", kWavyOff),
              "<Font Color=#12C0000>a<Font Color=#FFFFFFFE>b");
    EXPECT_EQ(
        FadeFourColorsByRgb(black, green256, greenMinus1, blueMinus2, "abc", kWavyOff, events),
        "<Font Color=#010000>a<Font Color=#FFFFFF00>b<Font Color=#FFFFFFFE>c");
    EXPECT_EQ(FadeFiveColorsByRgb({black, red300, green256, greenMinus1, blueMinus2}, "abcd",
                                  kWavyOff, events),
              "<Font Color=#12C0000>a<Font Color=#010000>b<Font Color=#FFFFFF00>c<Font "
              "Color=#FFFFFFFE>d");
    std::array<Components, 10> ten{};
    ten[9] = red300;
    std::string tenExpected;
    for (int i = 0; i < 8; ++i) {
        tenExpected += "<Font Color=#000000>x";
    }
    EXPECT_EQ(FadeTenColorsByRgb(ten, std::string(9, 'x'), kWavyOff, events),
              tenExpected + "<Font Color=#12C0000>x");
}

}  // namespace
}  // namespace fade
