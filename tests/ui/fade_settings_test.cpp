#include "ui/fade_settings.h"

#include <gtest/gtest.h>

#include "fade/fade_four.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"
#include "platform/fake/event_loop.h"

namespace ui {
namespace {

TEST(FadeWithSettings, TheCountPicksTheFadeAndItsColors) {
    platform::fake::EventLoop events;
    FadeSettings settings;
    settings.colors = {0x000000, 0x800000, 0xC00000, 0xFF0000};
    const std::string text = "Hello there";

    EXPECT_EQ(FadeWithSettings(settings, text, -1, events),
              fade::FadeFourColors(0x000000, 0x800000, 0xC00000, 0xFF0000, text, -1, events));
    settings.count = 2;
    EXPECT_EQ(FadeWithSettings(settings, text, 0, events),
              fade::FadeThreeColors(0x000000, 0x800000, 0xC00000, text, 0));
    settings.count = 1;
    EXPECT_EQ(FadeWithSettings(settings, text, 0, events),
              fade::FadeTwoColors(0x000000, 0x800000, text, 0));
    // Colors the count does not use change nothing.
    settings.colors[2] = settings.colors[3] = 0x00FF00;
    EXPECT_EQ(FadeWithSettings(settings, text, 0, events),
              fade::FadeTwoColors(0x000000, 0x800000, text, 0));
}

}  // namespace
}  // namespace ui
