#include "preview/faded_rich_text.h"

#include <gtest/gtest.h>

#include <string>

#include "fade/fade_piece.h"
#include "fade/fade_two.h"
#include "fade/rich_text_html.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/rich_text_model.h"
#include "platform/property_error.h"

namespace preview {
namespace {

using platform::fake::CharFormat;
using platform::fake::RichTextModel;

// Each character with the formatting it differs in from plain black Arial.
std::string Describe(const RichTextModel& model) {
    std::string out;
    for (const auto& c : model.chars()) {
        std::string marks;
        marks += c.format.bold ? "b" : "";
        marks += c.format.italic ? "i" : "";
        marks += c.format.underline ? "u" : "";
        marks += c.format.strikeThru ? "s" : "";
        if (c.format.color != 0) {
            marks += "#" + std::to_string(c.format.color);
        }
        if (c.format.fontName != "Arial") {
            marks += "@" + c.format.fontName;
        }
        out += c.text + (marks.empty() ? "" : "{" + marks + "}");
    }
    return out;
}

TEST(ShowFadedRichText, FormatsEachCharacterByTheTagsAheadOfIt) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"<b>a</b>b", "a{b}b"},
        {"<I>a<U>b<s>c</i></u></S>d", "a{i}b{iu}c{ius}d"},
        {"<Font Color=#FF8000>ab<font color=#0000ff>c", "a{#33023}b{#33023}c{#16711680}"},
        {"<font face=\"Courier\">a", "a{@courier}"},
        // Raising, lowering and line breaks are not the control's.
        {"<sup>a<sub>b</sup>", "ab"},
        {"a\rb+chr13+c", "a\rb+chr13+c"},
        // Tags that cannot be read leave the formatting as it was.
        {"<font color=#ff><font color=red>a<font face=x>b", "a{#16711935}b{#16711935}"},
        {"a<b", "a<b"},
        {"x>", "x>"},
        {"", ""},
    };
    for (const auto& c : cases) {
        RichTextModel model;
        platform::fake::EventLoop events;
        ShowFadedRichText(model, c.text, events);
        EXPECT_EQ(Describe(model), c.expected) << c.text;
    }
}

TEST(ShowFadedRichText, ReplacesTheTextAndStartsPlainBlackInTheControlsFace) {
    RichTextModel model;
    platform::fake::EventLoop events;
    model.Append("old", {.bold = true, .underline = true, .color = 255, .fontName = "Times"});
    ShowFadedRichText(model, "ab", events);
    EXPECT_EQ(model.Text(), "ab");
    EXPECT_EQ(Describe(model), "a{@Times}b{@Times}");
    EXPECT_EQ(events.passes(), 0);
}

TEST(ShowFadedRichText, TakesTextsBeyondThe16BitRange) {
    RichTextModel model;
    platform::fake::EventLoop events;
    const std::string text = std::string(40000, 'x') + "<b>y";
    ShowFadedRichText(model, text, events);
    ASSERT_EQ(model.chars().size(), 40001u);
    EXPECT_TRUE(model.chars().back().format.bold);
    EXPECT_FALSE(model.chars()[39999].format.bold);
}

TEST(ShowFadedRichText, PassesAControlErrorToTheCaller) {
    RichTextModel model;
    platform::fake::EventLoop events;
    model.RemoveMember("SelStrikeThru");
    EXPECT_THROW(ShowFadedRichText(model, "a", events), platform::MissingPropertyError);
}

// The converter reads back what the renderer wrote: the faded text with the
// four closing style tags ahead and the control's face after the first color.
TEST(ShowFadedRichText, RichTextToHtmlGivesTheFadeBack) {
    const std::string faded = fade::FadeTwoColors(0x0000FF, 0xFF8000, "Hi you", fade::kWavyOff);
    RichTextModel model;
    platform::fake::EventLoop events;
    ShowFadedRichText(model, faded, events);
    const std::size_t firstChar = faded.find('>') + 1;
    const std::string expected = "</b></u></s></i>" + faded.substr(0, firstChar) +
                                 "<font face=\"Arial\">" + faded.substr(firstChar);
    EXPECT_EQ(fade::RichTextToHtml(model, 0, 5), expected);
}

}  // namespace
}  // namespace preview
