// Properties every fade shares, checked over many texts and colors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <functional>
#include <random>
#include <regex>
#include <stdexcept>

#include "core/round.h"
#include "core/utf8.h"
#include "fade/deal.h"
#include "fade/fade_by_count.h"
#include "fade/fade_multi.h"
#include "fade/fade_piece.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/message_box.h"
#include "tests/fade/fade_examples.h"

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
        {"five", 5,
         [](auto& c, auto& t, auto w) {
             return FadeFiveColors(c[0], c[1], c[2], c[3], c[4], t, w, events);
         }},
        {"ten", 10,
         [](auto& c, auto& t, auto w) {
             std::array<ColorValue, 10> ten{};
             std::copy(c.begin(), c.end(), ten.begin());
             return FadeTenColors(ten, t, w, events);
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

TEST(FadeProperties, EveryFadeTakesAtMost32767CharactersNotBytes) {
    for (const auto& family : Families()) {
        const std::vector<ColorValue> colors(family.colors, examples::kRed);
        for (const std::string character : {"a", "é", "😀"}) {
            std::string longest;
            for (int i = 0; i < 32767; ++i) {
                longest += character;
            }
            EXPECT_NO_THROW(family.fade(colors, longest, kWavyOn)) << family.name << character;
            EXPECT_THROW(family.fade(colors, longest + character, kWavyOn), std::overflow_error)
                << family.name << character;
        }
    }
}

TEST(FadeByColorCount, UsesTheFadeOfItsCountAndRefusesOtherCounts) {
    platform::fake::EventLoop events;
    const std::vector<ColorValue> colors = {examples::kRed, examples::kGreen, examples::kBlue,
                                            examples::kWhite, examples::kBlack};
    std::vector<Components> split;
    for (const ColorValue color : colors) {
        split.push_back(SplitColorHex(color));
    }
    const std::string text = "Fade by count";
    for (const auto& family : Families()) {
        if (family.colors <= 4) {
            EXPECT_EQ(
                FadeByColorCount(std::span(split).first(family.colors), text, kWavyOn, events),
                family.fade(colors, text, kWavyOn))
                << family.name;
            // Appended, the fade goes behind what the output holds.
            std::string out = "before";
            AppendFadeByColorCount(out, std::span(split).first(family.colors), text, kWavyOn,
                                   events);
            EXPECT_EQ(out, "before" + family.fade(colors, text, kWavyOn)) << family.name;
        }
    }
    std::string out = "before";
    AppendFadeThroughColors(out, split, text, kWavyOff, events);
    EXPECT_EQ(out, "before" + FadeThroughColors(split, text, kWavyOff, events));
    for (const std::size_t count : {0u, 1u, 5u}) {
        EXPECT_THROW(FadeByColorCount(std::span(split).first(count), text, kWavyOff, events),
                     std::out_of_range)
            << count;
    }
}

// FadePiece written out plainly, one character at a time, as the fade is
// defined: every component of every character worked out on its own.
template <typename Real>
std::string PlainFadePiece(const std::string& piece, Components start, Components end,
                           std::int16_t wavy) {
    static const char* const kWavy[] = {"<sup>", "</sup>", "<sub>", "</sub>"};
    const auto chars = core::SplitChars(piece);
    const auto m = static_cast<Real>(chars.size());
    const auto component = [&](std::int16_t s, std::int16_t e, std::size_t k) {
        const Real step = static_cast<Real>(e - s) / m;
        const Real product = static_cast<Real>(k) * step;
        const Real sum = static_cast<Real>(s) + product;
        return static_cast<std::int16_t>(core::RoundHalfEven(sum));
    };
    std::string out;
    for (std::size_t k = 1; k <= chars.size(); ++k) {
        out += "<Font Color=#";
        out += HtmlColorHex(component(start.red, end.red, k), component(start.green, end.green, k),
                            component(start.blue, end.blue, k));
        out += ">";
        if (wavy == kWavyOn) {
            out += kWavy[(k - 1) % 4];
        }
        out += chars[k - 1];
    }
    return out;
}

// Every character's color, over lengths on both sides of every way the
// engine takes its work apart, with components that stay, creep, or change
// at every character, in both precisions.
TEST(FadePiece, EveryCharacterCarriesItsOwnColor) {
    std::mt19937 rng(2026);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> nearby(-3, 3);
    const auto randomComponents = [&] {
        return Components{static_cast<std::int16_t>(byte(rng)),
                          static_cast<std::int16_t>(byte(rng)),
                          static_cast<std::int16_t>(byte(rng))};
    };
    const auto clampByte = [](int v) { return static_cast<std::int16_t>(std::clamp(v, 0, 255)); };
    std::vector<std::size_t> lengths;
    for (std::size_t n = 1; n <= 140; ++n) {
        lengths.push_back(n);
    }
    for (const std::size_t n : {255u, 256u, 257u, 511u, 1000u, 2040u, 4093u, 32767u}) {
        lengths.push_back(n);
    }
    const std::string pool[] = {"a", " ", "<", "é", "€", "😀", "\xFF"};
    for (const std::size_t n : lengths) {
        std::string piece;
        for (std::size_t i = 0; i < n; ++i) {
            piece += n % 3 == 0 ? pool[i % 7] : "x";
        }
        const Components start = randomComponents();
        Components end = randomComponents();
        // Now and then a component that stays or creeps by a few steps.
        if (n % 4 == 1) {
            end.red = start.red;
            end.green = clampByte(start.green + nearby(rng));
        }
        const std::int16_t wavy = n % 5 == 2 ? kWavyOn : kWavyOff;
        WavyCounter single;
        ASSERT_EQ(FadePiece<float>(piece, start, end, wavy, single),
                  PlainFadePiece<float>(piece, start, end, wavy))
            << "single, n=" << n;
        WavyCounter twice;
        ASSERT_EQ(FadePiece<double>(piece, start, end, wavy, twice),
                  PlainFadePiece<double>(piece, start, end, wavy))
            << "double, n=" << n;
    }
}

// Pieces are appended one after the other to one buffer: a piece, however
// its tags are worked out, leaves what the buffer held before it alone.
TEST(AppendFadePiece, KeepsWhatTheBufferHeld) {
    struct Case {
        const char* name;
        Components start;
        Components end;
        const char* unit;
        std::int16_t wavy;
    };
    const Case cases[] = {
        {"changes often", {0, 0, 0}, {255, 128, 0}, "a", kWavyOff},
        {"creeps", {10, 20, 30}, {12, 20, 31}, "a", kWavyOff},
        {"constant", {10, 20, 30}, {10, 20, 30}, "a", kWavyOff},
        {"wide characters", {0, 0, 0}, {255, 0, 9}, "\xC3\xA9", kWavyOff},
        {"wavy", {0, 0, 0}, {255, 255, 255}, "a", kWavyOn},
    };
    const std::string held(64, '\x7E');
    for (const Case& c : cases) {
        for (std::size_t n = 1; n <= 40; ++n) {
            std::string piece;
            for (std::size_t i = 0; i < n; ++i) {
                piece += c.unit;
            }
            WavyCounter counted;
            const std::string expected = FadePiece<float>(piece, c.start, c.end, c.wavy, counted);
            std::string buffer = held;
            WavyCounter counter;
            AppendFadePiece<float>(buffer, piece, n, c.start, c.end, c.wavy, counter);
            EXPECT_EQ(buffer, held + expected) << c.name << ", n=" << n;
        }
    }
}

// A fade through several colors is written into one buffer, each piece
// straight after the one before; it must equal its pieces faded one by one,
// whatever the lengths of the pieces and wherever they end, and however many
// pieces there are.
TEST(FadeThroughColors, EqualsItsPiecesFadedOneByOne) {
    std::mt19937 rng(2027);
    std::uniform_int_distribution<int> byte(0, 255);
    platform::fake::EventLoop events;
    for (std::size_t count = 2; count <= 12; ++count) {
        for (std::size_t n = 0; n <= 90; ++n) {
            std::vector<Components> colors;
            for (std::size_t i = 0; i < count; ++i) {
                colors.push_back({static_cast<std::int16_t>(byte(rng)),
                                  static_cast<std::int16_t>(byte(rng)), std::int16_t{0}});
            }
            // Mostly one-byte characters, now and then a wider one.
            std::string text;
            for (std::size_t i = 0; i < n; ++i) {
                text += n % 7 == 3 && i % 5 == 0 ? "é"
                                                 : std::string(1, static_cast<char>('a' + i % 26));
            }
            const std::int16_t wavy = n % 6 == 5 ? kWavyOn : kWavyOff;

            const DealLengths lengths(static_cast<std::int16_t>(core::CharCount(text)), count - 1,
                                      events);
            WavyCounter counter;
            std::string pieces;
            std::string_view rest = text;
            for (std::size_t j = 0; j < lengths.size() && !rest.empty(); ++j) {
                const std::size_t size =
                    core::ByteOffset(rest, static_cast<std::size_t>(lengths[j]));
                pieces +=
                    FadePiece<float>(rest.substr(0, size), colors[j], colors[j + 1], wavy, counter);
                rest.remove_prefix(size);
            }
            ASSERT_EQ(FadeThroughColors(colors, text, wavy, events), pieces)
                << count << " colors, n=" << n;
        }
    }
}

// A text with fewer characters than the fade has pieces leaves the last
// pieces empty: no line is worked out for them, as one would divide by their
// length of 0.
TEST(FadeThroughColors, WorksOutNoLineForAnEmptyPiece) {
    platform::fake::EventLoop events;
    const std::vector<Components> colors = {
        {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
    for (const std::string text : {"", "a", "ab", "abc"}) {
        std::feclearexcept(FE_ALL_EXCEPT);
        const std::string faded = FadeThroughColors(colors, text, kWavyOff, events);
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID)) << '"' << text << '"';
        EXPECT_EQ(faded.size(), text.size() * 21) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace fade
