#include "fade/fade_multi.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "fade/fade_piece.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/message_box.h"
#include "tests/fade/fade_examples.h"

namespace fade {
namespace {

using examples::kBlack;
using examples::kBlue;
using examples::kGreen;
using examples::kRed;
using examples::kWhite;

class FadeColorsTest : public ::testing::Test {
  protected:
    std::string Fade(std::int16_t count, const std::vector<ColorValue>& colors,
                     std::string_view text, std::int16_t wavy = 0) {
        return FadeColors(count, colors, text, wavy, events, messages);
    }

    platform::fake::EventLoop events;
    platform::fake::MessageBoxService messages;
};

TEST_F(FadeColorsTest, FewerThanOneColorShowsTheMessageOnceAndKeepsTheText) {
    for (std::int16_t count : {std::int16_t{0}, std::int16_t{-3}}) {
        platform::fake::MessageBoxService box;
        EXPECT_EQ(FadeColors(count, {}, "hello", -1, events, box), "hello");
        EXPECT_EQ(box.shown(),
                  std::vector<std::string>{"Error: Attempting to fade less than one color."});
    }
    EXPECT_EQ(events.passes(), 0);
}

TEST_F(FadeColorsTest, OneColorIsOneTagWithoutWavy) {
    EXPECT_EQ(Fade(1, {kRed}, "hello", -1), "<Font Color=#FF0000>hello");
    EXPECT_EQ(Fade(1, {kRed}, ""), "<Font Color=#FF0000>");
    EXPECT_TRUE(messages.shown().empty());
}

// The worked examples of the general fade are in fade_examples.h. With one
// character to a piece, each character carries the color its piece ends on,
// so a wrapper that lost or swapped a color shows.
TEST_F(FadeColorsTest, FourAndFiveColorsFadeThroughTheirColorsInOrder) {
    const std::string four = "<Font Color=#FF0000>a<Font Color=#00FF00>b<Font Color=#0000FF>c";
    EXPECT_EQ(FadeFourColors(kBlack, kRed, kGreen, kBlue, "abc", kWavyOff, events), four);
    EXPECT_EQ(Fade(4, {kBlack, kRed, kGreen, kBlue}, "abc"), four);
    const std::string five = four + "<Font Color=#FFFFFF>d";
    EXPECT_EQ(FadeFiveColors(kBlack, kRed, kGreen, kBlue, kWhite, "abcd", kWavyOff, events), five);
    EXPECT_EQ(Fade(5, {kBlack, kRed, kGreen, kBlue, kWhite}, "abcd"), five);
}

TEST_F(FadeColorsTest, EmptyTextGivesNothing) {
    EXPECT_EQ(Fade(2, {kBlack, kRed}, ""), "");
    EXPECT_EQ(Fade(7, std::vector<ColorValue>(7, kRed), ""), "");
    EXPECT_EQ(FadeFiveColors(kBlack, kRed, kGreen, kBlue, kWhite, "", -1, events), "");
    EXPECT_EQ(FadeTenColors({}, "", -1, events), "");
}

TEST_F(FadeColorsTest, TenColorsGiveOneCharacterPerPieceOverNine) {
    std::array<ColorValue, 10> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        colors[i] = static_cast<ColorValue>(i * 0x10);  // red 0x00, 0x10, ... 0x90
    }
    std::string expected;
    for (int i = 1; i <= 9; ++i) {
        expected += "<Font Color=#" + std::to_string(i) + "00000>x";
    }
    EXPECT_EQ(FadeTenColors(colors, std::string(9, 'x'), 0, events), expected);
    EXPECT_EQ(Fade(10, {colors.begin(), colors.end()}, std::string(9, 'x')), expected);

    // Over eleven characters the first two pieces get two characters each.
    const std::string eleven = FadeTenColors(colors, std::string(11, 'x'), 0, events);
    EXPECT_EQ(eleven.substr(0, 84),
              "<Font Color=#080000>x<Font Color=#100000>x<Font Color=#180000>x<Font "
              "Color=#200000>x");
    EXPECT_EQ(eleven.substr(4 * 21, 21), "<Font Color=#300000>x");
}

TEST_F(FadeColorsTest, DiffersFromTheTwoAndThreeColorFadesWhereTheirDefinitionsDo) {
    // Two colors: single precision, so 7 * (29/14) rounds to 14, not 15.
    const std::string fourteen(14, 'x');
    const std::size_t seventh = 6 * 21;
    EXPECT_EQ(Fade(2, {kBlack, 0x1D}, fourteen).substr(seventh, 21), "<Font Color=#0E0000>x");
    EXPECT_EQ(FadeTwoColors(kBlack, 0x1D, fourteen, 0).substr(seventh, 21),
              "<Font Color=#0F0000>x");
    // Three colors: five characters are cut 3 and 2, not 2 and 3.
    EXPECT_EQ(Fade(3, {kRed, kGreen, kBlue}, "abcde"),
              "<Font Color=#AA5500>a<Font Color=#55AA00>b<Font Color=#00FF00>c<Font "
              "Color=#008080>d<Font Color=#0000FF>e");
    EXPECT_EQ(FadeThreeColors(kRed, kGreen, kBlue, "abcde", 0),
              "<Font Color=#808000>a<Font Color=#00FF00>b<Font Color=#00AA55>c<Font "
              "Color=#0055AA>d<Font Color=#0000FF>e");
}

// The length limit of every fade is in fade_properties_test.cpp.
TEST_F(FadeColorsTest, AListShorterThanTheCountFails) {
    EXPECT_THROW(Fade(3, {kRed, kGreen}, "abc"), std::out_of_range);
    EXPECT_THROW(Fade(1, {}, "abc"), std::out_of_range);
}

}  // namespace
}  // namespace fade
