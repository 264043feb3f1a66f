#include "preview/faded_text_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "fade/fade_piece.h"
#include "fade/fade_two.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/recording_surface.h"

namespace preview {
namespace {

using platform::ScaleMode;
using platform::fake::RecordingSurface;

struct Point {
    std::string text;
    double x;
    double y;
};

std::vector<Point> Points(const RecordingSurface& surface) {
    std::vector<Point> points;
    for (const auto& d : surface.drawn()) {
        points.push_back({d.text, d.x, d.y});
    }
    return points;
}

void ExpectPoints(const RecordingSurface& surface, const std::vector<Point>& expected,
                  const std::string& label) {
    const auto points = Points(surface);
    ASSERT_EQ(points.size(), expected.size()) << label;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].text, expected[i].text) << label << " #" << i;
        EXPECT_EQ(points[i].x, expected[i].x) << label << " #" << i;
        EXPECT_EQ(points[i].y, expected[i].y) << label << " #" << i;
    }
}

TEST(DrawFadedText, StartsFromAClearedPlainBlackWebdingsSurfaceAndRestoresTheUnit) {
    RecordingSurface surface;
    platform::fake::EventLoop events;
    surface.SetScaleMode(ScaleMode::kTwips);
    surface.SetFontName("Times");
    surface.SetFontBold(true);
    surface.SetFontStrikethru(true);
    surface.SetForeColor(255);
    surface.PrintTransparent("old");

    DrawFadedText(surface, "ab", events);

    EXPECT_EQ(surface.clears(), 1);
    EXPECT_TRUE(surface.autoRedraw());
    EXPECT_EQ(surface.GetScaleMode(), ScaleMode::kTwips);
    EXPECT_EQ(events.passes(), 0);
    ASSERT_EQ(surface.drawn().size(), 2u);
    RecordingSurface::Drawn a;
    a.text = "a";
    a.x = 2;
    a.unit = ScaleMode::kPixels;
    a.fontName = "Webdings";
    a.fontSize = 10;
    EXPECT_EQ(surface.drawn()[0], a);
    EXPECT_EQ(surface.drawn()[1].x, 8);  // 2 + the width of "a"

    DrawFadedText(surface, "", events);
    EXPECT_EQ(surface.clears(), 2);
    EXPECT_TRUE(surface.drawn().empty());
    EXPECT_EQ(surface.GetScaleMode(), ScaleMode::kTwips);
}

TEST(DrawFadedText, ActsOnTagsInAnyCaseAndPassesOverOthers) {
    struct Expected {
        std::string drawn;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethru = false;
        std::int32_t color = 0;
        std::string face = "Webdings";
    };
    const struct {
        const char* text;
        Expected expected;
    } cases[] = {
        {"<B>a", {.drawn = "a", .bold = true}},
        {"<b>a</B>b", {.drawn = "ab"}},
        {"<I>a", {.drawn = "a", .italic = true}},
        {"<u>a", {.drawn = "a", .underline = true}},
        {"<S>a", {.drawn = "a", .strikethru = true}},
        {"<b><i><u><s>a</s></u></i>", {.drawn = "a", .bold = true}},
        {"<Font Color=#ff8000>a", {.drawn = "a", .color = 33023}},
        {"<font color=#FF8000>", {.drawn = "", .color = 33023}},
        {"<FONT COLOR=\"#0000FF\">", {.drawn = "", .color = 0xFF0000}},
        // Short color tags: red from the first two, green from the next two,
        // blue from the last two characters.
        {"<font color=#ff>", {.drawn = "", .color = 0xFF00FF}},
        {"<font color=#f>", {.drawn = "", .color = 15 + 65536 * 15}},
        {"<font color=#ffffff><font color=#>", {.drawn = "", .color = 0}},
        {"<font color=#ff80>", {.drawn = "", .color = 0xFF + 0x8000 + 0x800000}},
        // Characters that are no digits count as 0.
        {"<font color=#zz80é0>", {.drawn = "", .color = 0x8000}},
        {"<fOnT cOlOr=#aBcDeF>", {.drawn = "", .color = 0xEFCDAB}},
        // The first "#" counts, wherever it stands after the name.
        {"<font color#123456>", {.drawn = "", .color = 0x563412}},
        {"<font color=##123456>", {.drawn = "", .color = 0x452301}},
        {"<font colorful=#112233>", {.drawn = "", .color = 0x332211}},
        {"<font color=#ééé123>", {.drawn = "", .color = 0x230100}},
        // A long tag ends at its first ">", however far.
        {"<font color=#112233 style=\"a long and winding attribute\">x>",
         {.drawn = "x>", .color = 0x332211}},
        {"<b       >x<1234567>y<12345678>z", {.drawn = "xyz"}},
        // Without "#" there is no color to read; the color stays.
        {"<font color=#ffffff><font color=red>", {.drawn = "", .color = 0xFFFFFF}},
        {"<font face=\"Courier New\">a", {.drawn = "a", .face = "courier new"}},
        {"<font face=\"Arial>", {.drawn = "", .face = "arial"}},
        {"<font face=\"\">", {.drawn = "", .face = ""}},
        // Without quotes there is no name to read; the face stays.
        {"<font face=arial>", {.drawn = ""}},
        {"<><html><b ><font size=3><sup>", {.drawn = ""}},
        {"a>b", {.drawn = "a>b"}},
        {"<b>x<y", {.drawn = "x<y", .bold = true}},
        {"<<b>>", {.drawn = ">"}},  // the tag text "<b" is unknown
        {"a<", {.drawn = "a<"}},
        {"+CHR13+", {.drawn = "+CHR13+"}},
        {"+chr13", {.drawn = "+chr13"}},
        {"<+chr13+>x", {.drawn = "x"}},
    };
    for (const auto& c : cases) {
        RecordingSurface surface;
        platform::fake::EventLoop events;
        DrawFadedText(surface, c.text, events);
        const auto font = surface.font();
        const Expected& e = c.expected;
        EXPECT_EQ(surface.DrawnText(), e.drawn) << c.text;
        EXPECT_EQ(font.bold, e.bold) << c.text;
        EXPECT_EQ(font.italic, e.italic) << c.text;
        EXPECT_EQ(font.underline, e.underline) << c.text;
        EXPECT_EQ(font.strikethru, e.strikethru) << c.text;
        EXPECT_EQ(font.color, e.color) << c.text;
        EXPECT_EQ(font.fontName, e.face) << c.text;
        EXPECT_EQ(font.fontSize, 10) << c.text;
    }
}

TEST(DrawFadedText, BreaksLinesAtCarriageReturnsAndMarkers) {
    const struct {
        const char* text;
        int events;
        std::vector<Point> expected;
    } cases[] = {
        {"ab\rcd", 1, {{"a", 2, 0}, {"b", 8, 0}, {"c", 2, 16}, {"d", 8, 16}}},
        {"ab+chr13+cd", 0, {{"a", 2, 0}, {"b", 8, 0}, {"c", 2, 16}, {"d", 8, 16}}},
        {"a\r\nb", 1, {{"a", 2, 0}, {"\n", 2, 16}, {"b", 8, 16}}},
        {"\r\ra", 2, {{"a", 2, 32}}},
        // Each tag acts where it stands; the raise carries across a break.
        {"<sup>a\rb</sub>c<sub>d</sup>e",
         1,
         {{"a", 2, -1}, {"b", 2, 15}, {"c", 8, 16}, {"d", 14, 17}, {"e", 20, 16}}},
        // A character is measured in the font it is drawn in.
        {"<b>a</b>b c", 0, {{"a", 2, 0}, {"b", 9, 0}, {" ", 15, 0}, {"c", 21, 0}}},
    };
    for (const auto& c : cases) {
        RecordingSurface surface;
        platform::fake::EventLoop events;
        DrawFadedText(surface, c.text, events);
        ExpectPoints(surface, c.expected, c.text);
        EXPECT_EQ(events.passes(), c.events) << c.text;
    }
}

TEST(DrawFadedText, DrawsEveryCharacterOfAFadeInItsColor) {
    const std::string faded = fade::FadeTwoColors(0x000000, 0xFF0000, "héllo", fade::kWavyOn);
    RecordingSurface surface;
    platform::fake::EventLoop events;
    DrawFadedText(surface, faded, events);
    const auto& drawn = surface.drawn();
    ASSERT_EQ(surface.DrawnText(), "héllo");
    EXPECT_EQ(drawn.front().color, 0x330000);
    EXPECT_EQ(drawn.back().color, 0xFF0000);
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_GT(drawn[i].color, drawn[i - 1].color);
    }
    // Wavy: up, level, down, level, up.
    const double ys[] = {-1, 0, 1, 0, -1};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].y, ys[i]) << i;
    }
}

TEST(DrawFadedTextArial, DrawsLikeDrawFadedTextButInArial) {
    const std::string text =
        fade::FadeTwoColors(0x00FF00, 0xFF00FF, "a b\rc", fade::kWavyOn) + "<b>d<font face=\"x\">e";
    RecordingSurface webdings;
    RecordingSurface arial;
    platform::fake::EventLoop events;
    DrawFadedText(webdings, text, events);
    DrawFadedTextArial(arial, text, events);
    ASSERT_EQ(arial.drawn().size(), 6u);
    ASSERT_EQ(webdings.drawn().size(), 6u);
    for (std::size_t i = 0; i < arial.drawn().size(); ++i) {
        auto expected = webdings.drawn()[i];
        if (expected.fontName == "Webdings") {
            expected.fontName = "Arial";
        }
        EXPECT_EQ(arial.drawn()[i], expected) << i;
    }
    EXPECT_EQ(arial.drawn()[0].fontName, "Arial");
    EXPECT_EQ(arial.drawn()[5].fontName, "x");
}

TEST(DrawFadedText, SurvivesTextsOfAnyLengthAndBytes) {
    RecordingSurface surface;
    platform::fake::EventLoop events;

    // Without "<", "+" and carriage returns every byte is drawn.
    std::string plain;
    for (int b = 0; b < 256; ++b) {
        if (b != '<' && b != '+' && b != '\r') {
            plain.push_back(static_cast<char>(b));
        }
    }
    DrawFadedText(surface, plain, events);
    EXPECT_EQ(surface.DrawnText(), plain);

    // Many "<" that no ">" closes are drawn, and quickly.
    const std::string opens(300000, '<');
    DrawFadedText(surface, opens, events);
    EXPECT_EQ(surface.DrawnText(), opens);

    std::mt19937 random(7);
    const std::string pieces[] = {
        "<",    ">",    "#", "\"", "+chr13+", "\r", "<font color=#", "<font face=\"",
        "\xC3", "\xA9", "é", "x",  "</sup>"};
    for (int round = 0; round < 200; ++round) {
        std::string text;
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            text += pieces[random() % std::size(pieces)];
        }
        text += '>';  // so that every "<" opens a tag
        DrawFadedText(surface, text, events);
        EXPECT_EQ(surface.GetScaleMode(), ScaleMode::kTwips) << text;
        for (const auto& drawn : surface.drawn()) {
            EXPECT_EQ(drawn.unit, ScaleMode::kPixels);
            EXPECT_NE(drawn.text, "<") << text;
        }
    }
}

// The drawing read as plain text: the characters in turn, a line feed for
// each line down (a raised or lowered character stays on its line).
std::string PlainText(const RecordingSurface& surface) {
    std::string plain;
    long line = 0;
    for (const auto& d : surface.drawn()) {
        const long at = std::lround(d.y / kLineHeight);
        if (at > line) {
            plain.append(static_cast<std::size_t>(at - line), '\n');
            line = at;
        }
        plain += d.text;
    }
    return plain;
}

TEST(AppendDrawnText, GivesTheDrawingsCharactersAndLines) {
    const std::vector<std::string> pieces = {"<Font Color=#12AB9F>",
                                             "<font color=#fff>",
                                             "<b>",
                                             "</B>",
                                             "<sup>",
                                             "</sub>",
                                             "<",
                                             ">",
                                             "+chr13+",
                                             "+chr13",
                                             "+",
                                             "\r",
                                             "a",
                                             "Z",
                                             " ",
                                             "é",
                                             "\xC3",
                                             "\x1b",
                                             "<font face=\"Arial\">",
                                             "<unknown tag>",
                                             "<Font Color=#0000FF>x"};
    std::mt19937 random(20);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::vector<std::string> texts = {"",
                                      "+chr13+",
                                      "a+chr13+",
                                      "+chr13+a\r\rb",
                                      "<b\r>x",
                                      "+chr13\r",
                                      "a<b",
                                      "x<y>z<",
                                      fade::FadeTwoColors(0x000000, 0xFF0000, "hello\rworld", -1)};
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) {
            text += pieces[piece(random)];
        }
        texts.push_back(text);
    }
    platform::fake::EventLoop events;
    for (const std::string& text : texts) {
        RecordingSurface surface;
        DrawFadedTextArial(surface, text, events);
        std::string shown = "kept";
        AppendDrawnText(shown, text, events);
        ASSERT_EQ(shown, "kept" + PlainText(surface)) << text;
    }
}

}  // namespace
}  // namespace preview
