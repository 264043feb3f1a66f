#include "fade/rich_text_html.h"

#include <gtest/gtest.h>

#include "platform/fake/rich_text_model.h"
#include "platform/property_error.h"

namespace fade {
namespace {

using platform::fake::CharFormat;
using platform::fake::RichTextModel;

TEST(RichTextToHtml, WritesTagsWhereTheFormattingChanges) {
    const CharFormat plain;
    const CharFormat bold{.bold = true};
    const CharFormat red{.color = 0x0000FF};
    const CharFormat all{.bold = true,
                         .italic = true,
                         .underline = true,
                         .strikeThru = true,
                         .color = 0xFF8000,
                         .fontName = "Times"};
    const struct {
        const char* label;
        std::vector<std::pair<const char*, CharFormat>> runs;
        const char* html;
    } cases[] = {
        {"plain", {{"Hi", plain}}, "</b></u></s></i><Font Color=#000000><font face=\"Arial\">Hi"},
        {"bold then plain",
         {{"a", bold}, {"b", plain}},
         "<b></u></s></i><Font Color=#000000><font face=\"Arial\">a</b>b"},
        {"color change",
         {{"ab", plain}, {"cd", red}, {"e", plain}},
         "</b></u></s></i><Font Color=#000000><font face=\"Arial\">ab<Font Color=#FF0000>cd"
         "<Font Color=#000000>e"},
        {"everything on, then off",
         {{"x", all}, {"y", plain}},
         "<b><u><s><i><Font Color=#0080FF><font face=\"Times\">x</b></u></s></i>"
         "<Font Color=#000000><font face=\"Arial\">y"},
        {"face back to an earlier one",
         {{"a", plain}, {"b", {.fontName = "Times"}}, {"c", plain}},
         "</b></u></s></i><Font Color=#000000><font face=\"Arial\">a<font face=\"Times\">b"
         "<font face=\"Arial\">c"},
        {"no face name", {{"a", {.fontName = ""}}}, "</b></u></s></i><Font Color=#000000>a"},
    };
    for (const auto& c : cases) {
        RichTextModel model;
        for (const auto& [text, format] : c.runs) {
            model.Append(text, format);
        }
        const auto last = static_cast<std::int16_t>(model.chars().size() - 1);
        EXPECT_EQ(RichTextToHtml(model, 0, last), c.html) << c.label;
        EXPECT_EQ(model.SelStart(), last) << c.label;
        EXPECT_EQ(model.SelLength(), 1) << c.label;
    }
}

TEST(RichTextToHtml, ConvertsTheGivenRangeOnly) {
    RichTextModel model;
    model.Append("ab", {.bold = true});
    model.Append("cd", {});
    EXPECT_EQ(RichTextToHtml(model, 1, 2),
              "<b></u></s></i><Font Color=#000000><font face=\"Arial\">b</b>c");

    const int writes = model.writes();
    EXPECT_EQ(RichTextToHtml(model, 3, 2), "");
    EXPECT_EQ(model.writes(), writes);

    // A range up to the largest 16-bit position ends.
    EXPECT_EQ(RichTextToHtml(model, 32766, 32767),
              "</b></u></s></i><Font Color=#000000><font face=\"Arial\">");
}

TEST(RichTextToHtml, PassesAControlErrorToTheCaller) {
    RichTextModel model;
    model.Append("ab", {});
    model.RemoveMember("SelFontName");
    EXPECT_THROW(RichTextToHtml(model, 0, 1), platform::MissingPropertyError);
}

}  // namespace
}  // namespace fade
