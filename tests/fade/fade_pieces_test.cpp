// The fades that cut the text into pieces: three colors (halves) and four
// colors (dealt into three).
#include <gtest/gtest.h>

#include <vector>

#include "fade/deal.h"
#include "fade/fade_multi.h"
#include "fade/fade_three.h"
#include "platform/fake/event_loop.h"
#include "tests/fade/fade_examples.h"

namespace fade {
namespace {

using examples::kBlack;
using examples::kBlue;
using examples::kGreen;
using examples::kRed;
using examples::kWhite;

// 0-based index of the first segment carrying the given HTML color, or -1.
int SegmentWithColor(const std::string& faded, const std::string& html) {
    const auto at = faded.find("#" + html + ">");
    if (at == std::string::npos) {
        return -1;
    }
    int index = 0;
    for (std::size_t p = faded.find("<Font"); p < at; p = faded.find("<Font", p + 1)) {
        ++index;
    }
    return index - 1;
}

// The worked examples of these fades are in fade_examples.h.
TEST(FadeThreeColors, EmptyTextGivesNothing) {
    EXPECT_EQ(FadeThreeColors(kRed, kGreen, kBlue, "", -1), "");
}

TEST(FadeThreeColors, FirstPieceIsHalfTheLengthRoundedHalfToEven) {
    // Color 2 (white) lands on the last character of the first piece.
    const int firstPiece[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6};
    for (int n = 1; n <= 11; ++n) {
        const std::string faded = FadeThreeColors(kBlack, kWhite, kBlack, std::string(n, 'x'), 0);
        EXPECT_EQ(SegmentWithColor(faded, "FFFFFF"), firstPiece[n] - 1) << "n=" << n;
    }
}

TEST(FadeThreeColors, UsesSinglePrecision) {
    // Red 0 to 29 over a first piece of 14: the seventh character gets 14, not 15.
    const std::string faded = FadeThreeColors(kBlack, 0x1D, 0x1D, std::string(28, 'x'), 0);
    EXPECT_EQ(faded.substr(6 * 21, 21), "<Font Color=#0E0000>x");
}

TEST(DealLengths, DealsOneCharacterAtATimeInTurn) {
    const struct {
        std::int16_t length;
        std::size_t pieces;
        std::vector<std::int16_t> expected;
    } cases[] = {
        {0, 3, {1, 0, 0}},
        {1, 3, {1, 0, 0}},
        {2, 3, {1, 1, 0}},
        {3, 3, {1, 1, 1}},
        {4, 3, {2, 1, 1}},
        {5, 3, {2, 2, 1}},
        {7, 3, {3, 2, 2}},
        {8, 3, {3, 3, 2}},
        {11, 3, {4, 4, 3}},
        {0, 2, {1, 0}},
        {3, 2, {2, 1}},
        {5, 2, {3, 2}},
        {20, 2, {10, 10}},
        {5, 4, {2, 1, 1, 1}},
        {11, 4, {3, 3, 3, 2}},
        {3, 9, {1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {11, 9, {2, 2, 1, 1, 1, 1, 1, 1, 1}},
        {20, 9, {3, 3, 2, 2, 2, 2, 2, 2, 2}},
        {4, 1, {4}},
    };
    for (const auto& c : cases) {
        platform::fake::EventLoop events;
        const DealLengths dealt(c.length, c.pieces, events);
        std::vector<std::int16_t> lengths;
        for (std::size_t j = 0; j < dealt.size(); ++j) {
            lengths.push_back(dealt[j]);
        }
        EXPECT_EQ(lengths, c.expected) << c.length << " into " << c.pieces;
        // One pass of the event loop per round, and one for an empty text.
        const int rounds = c.length == 0 ? 1
                                         : (c.length + static_cast<int>(c.pieces) - 1) /
                                               static_cast<int>(c.pieces);
        EXPECT_EQ(events.passes(), rounds);
    }
}

TEST(FadeFourColors, Table) {
    const struct {
        const char* text;
        std::int16_t wavy;
        const char* expected;
    } cases[] = {
        {"", -1, ""},
        {"a", 0, "<Font Color=#FF0000>a"},
        {"ab", 0, "<Font Color=#FF0000>a<Font Color=#00FF00>b"},
    };
    for (const auto& c : cases) {
        platform::fake::EventLoop events;
        EXPECT_EQ(FadeFourColors(kBlack, kRed, kGreen, kBlue, c.text, c.wavy, events), c.expected)
            << c.text;
    }
}

TEST(FadeFourColors, UsesSinglePrecision) {
    platform::fake::EventLoop events;
    const std::string faded =
        FadeFourColors(kBlack, 0x1D, 0x1D, 0x1D, std::string(42, 'x'), 0, events);
    EXPECT_EQ(faded.substr(6 * 21, 21), "<Font Color=#0E0000>x");
}

TEST(FadeFourColors, LetsEventsRunWhileDealing) {
    platform::fake::EventLoop events;
    int handled = 0;
    events.Post([&] { ++handled; });
    FadeFourColors(kBlack, kRed, kGreen, kBlue, std::string(10, 'x'), 0, events);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(events.passes(), 4);
}

}  // namespace
}  // namespace fade
