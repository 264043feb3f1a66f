// Properties every fade shares, checked over many texts and colors.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>

#include "core/utf8.h"
#include "fade/fade_four.h"
#include "fade/fade_multi.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/message_box.h"

namespace fade {
namespace {

using Fader =
    std::function<std::string(const std::vector<ColorValue>&, const std::string&, std::int16_t)>;

struct Family {
    const char* name;
    std::size_t colors;
    Fader fade;
};

std::vector<Family> Families() {
    static platform::fake::EventLoop events;
    static platform::fake::MessageBoxService messages;
    return {
        {"two", 2, [](auto& c, auto& t, auto w) { return FadeTwoColors(c[0], c[1], t, w); }},
        {"three", 3,
         [](auto& c, auto& t, auto w) { return FadeThreeColors(c[0], c[1], c[2], t, w); }},
        {"four", 4,
         [](auto& c, auto& t, auto w) {
             return FadeFourColors(c[0], c[1], c[2], c[3], t, w, events);
         }},
        {"colors(6)", 6,
         [](auto& c, auto& t, auto w) { return FadeColors(6, c, t, w, events, messages); }},
    };
}

std::string RandomText(std::mt19937& rng) {
    static const std::vector<std::string> pool = {"a", "Z",  " ",  "<", ">", "&",   "é",
                                                  "€", "\t", "\r", "😀", "g", "\xFF"};
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::string text;
    for (std::size_t i = length(rng); i > 0; --i) {
        text += pool[pick(rng)];
    }
    return text;
}

TEST(FadeProperties, SegmentsCarryTheTextAndEndOnTheLastColor) {
    const std::regex segment(R"(<Font Color=#([0-9A-F]{6})>(<sup>|</sup>|<sub>|</sub>)?)");
    std::mt19937 rng(12345);
    std::uniform_int_distribution<ColorValue> color(0, 0xFFFFFF);
    for (const auto& family : Families()) {
        for (int round = 0; round < 200; ++round) {
            std::vector<ColorValue> colors;
            for (std::size_t i = 0; i < family.colors; ++i) {
                colors.push_back(color(rng));
            }
            const std::string text = RandomText(rng);
            const std::int16_t wavy = round % 2 == 0 ? 0 : -1;
            const std::string faded = family.fade(colors, text, wavy);

            // Removing the tags gives back the text, one segment per character.
            const std::string stripped = std::regex_replace(faded, segment, "");
            ASSERT_EQ(stripped, text) << family.name;
            const auto tags =
                std::distance(std::sregex_iterator(faded.begin(), faded.end(), segment), {});
            ASSERT_EQ(static_cast<std::size_t>(tags), core::CharCount(text)) << family.name;

            // The last character carries the last color exactly once every
            // piece has a character.
            if (core::CharCount(text) >= family.colors - 1) {
                const Components last = SplitColorHex(colors.back());
                const std::string html = HtmlColorHex(last.red, last.green, last.blue);
                const std::size_t at = faded.rfind("<Font Color=#");
                ASSERT_EQ(faded.substr(at + 13, 6), html) << family.name;
            }
        }
    }
}

}  // namespace
}  // namespace fade
