#include "ui/fade_settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "fade/fade_multi.h"
#include "fade/fade_piece.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"
#include "platform/fake/event_loop.h"
#include "tests/fade/fade_examples.h"

namespace ui {
namespace {

using namespace fade::examples;

TEST(FadeWithSettings, TheCountPicksTheFadeAndItsColors) {
    platform::fake::EventLoop events;
    const std::string text = "Hello there";
    using Expected = std::function<std::string(std::int16_t wavy)>;
    const Expected two = [&](std::int16_t wavy) {
        return fade::FadeTwoColors(kBlack, kBlue128, text, wavy);
    };
    const Expected three = [&](std::int16_t wavy) {
        return fade::FadeThreeColors(kBlack, kBlue128, kBlue192, text, wavy);
    };
    const Expected four = [&](std::int16_t wavy) {
        return fade::FadeFourColors(kBlack, kBlue128, kBlue192, kBlue255, text, wavy, events);
    };
    const struct {
        std::int16_t count;
        const Expected& fade;
    } cases[] = {
        {1, two},
        {2, three},
        {3, four},
        // A count the scroll bar never gives fades through all four colors.
        {0, four},
        {4, four},
        {-1, four},
    };
    for (const auto& c : cases) {
        for (const std::int16_t wavy : {fade::kWavyOff, fade::kWavyOn}) {
            FadeSettings settings;
            settings.colors = {kBlack, kBlue128, kBlue192, kBlue255};
            settings.count = c.count;
            const std::string expected = c.fade(wavy);
            EXPECT_EQ(FadeWithSettings(settings, text, wavy, events), expected)
                << "count " << c.count << ", wavy " << wavy;
            // Colors the count does not use change nothing.
            if (c.count == 1 || c.count == 2) {
                settings.colors[3] = kGreen;
                if (c.count == 1) {
                    settings.colors[2] = kGreen;
                }
                EXPECT_EQ(FadeWithSettings(settings, text, wavy, events), expected)
                    << "count " << c.count << " with other unused colors";
            }
        }
    }
}

}  // namespace
}  // namespace ui
