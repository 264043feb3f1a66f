// Behaviour every RichTextControl backend shares with the system's RichEdit.
#include "tests/platform/rich_text_conformance.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace platform::conformance {

std::string Describe(RichTextControl& control) {
    std::string out;
    for (std::int32_t i = 0;; ++i) {
        control.SetSelStart(i);
        control.SetSelLength(1);
        const std::string character = control.SelText();
        if (character.empty()) {
            return out;
        }
        std::string marks;
        marks += control.SelBold() ? "b" : "";
        marks += control.SelItalic() ? "i" : "";
        marks += control.SelUnderline() ? "u" : "";
        marks += control.SelStrikeThru() ? "s" : "";
        if (const std::int32_t color = control.SelColor(); color != 0) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(color));
            marks += hex;
        }
        if (const std::string face = control.SelFontName(); face != "Arial") {
            marks += "@" + face;
        }
        out += character + (marks.empty() ? "" : "{" + marks + "}");
    }
}

namespace {

TEST_P(RichTextConformance, PositionsCountCharactersAndALineBreakIsOne) {
    control->SetText("aé日😀b\r\nc");
    EXPECT_EQ(control->Text(), "aé日😀b\rc");
    const struct {
        std::int32_t start, length;
        const char* text;
        std::int32_t selStart, selLength;
    } cases[] = {
        {0, 1, "a", 0, 1}, {1, 1, "é", 1, 1},   {2, 2, "日😀", 2, 2},
        {3, 1, "😀", 3, 1}, {4, 2, "b\r", 4, 2}, {6, 5, "c", 6, 1},
        {5, 0, "", 5, 0},  {9, 1, "", 7, 0},    {0, 100, "aé日😀b\rc", 0, 7},
    };
    for (const auto& c : cases) {
        Select(c.start, c.length);
        EXPECT_EQ(control->SelText(), c.text) << c.start << "+" << c.length;
        EXPECT_EQ(control->SelStart(), c.selStart) << c.start << "+" << c.length;
        EXPECT_EQ(control->SelLength(), c.selLength) << c.start << "+" << c.length;
    }
}

TEST_P(RichTextConformance, LineBreaksAreKeptAsOneCarriageReturn) {
    control->SetText("1\r\n2\n3\r4");
    EXPECT_EQ(control->Text(), "1\r2\r3\r4");
    control->SetSelStart(7);
    control->SetSelText("\r\n5\n");
    EXPECT_EQ(control->Text(), "1\r2\r3\r4\r5\r");
    EXPECT_EQ(control->SelStart(), 10);
}

TEST_P(RichTextConformance, WritingSelTextReplacesTheSelectionAndMovesPastIt) {
    control->SetText("hello");
    Select(1, 3);
    control->SetSelText("EY😀");
    EXPECT_EQ(control->Text(), "hEY😀o");
    EXPECT_EQ(control->SelStart(), 4);
    EXPECT_EQ(control->SelLength(), 0);

    Select(0, 2);
    control->SetSelText("");
    EXPECT_EQ(control->Text(), "Y😀o");
    EXPECT_EQ(control->SelStart(), 0);
}

TEST_P(RichTextConformance, TextOutsideTheCodePageSurvives) {
    const std::string text = "Привет 日本 ★ 😀";
    control->SetText(text);
    EXPECT_EQ(control->Text(), text);
    Select(7, 2);
    control->SetSelFontName("ＭＳ 明朝");
    EXPECT_EQ(control->SelFontName(), "ＭＳ 明朝");
    EXPECT_EQ(control->SelText(), "日本");
}

TEST_P(RichTextConformance, EachFormatHoldsForTheSelectedCharactersOnly) {
    const struct {
        const char* label;
        std::function<void(RichTextControl&)> set;
        const char* described;
    } cases[] = {
        {"bold", [](RichTextControl& c) { c.SetSelBold(true); }, "ab{b}c{b}d"},
        {"italic", [](RichTextControl& c) { c.SetSelItalic(true); }, "ab{i}c{i}d"},
        {"underline", [](RichTextControl& c) { c.SetSelUnderline(true); }, "ab{u}c{u}d"},
        {"strike-through", [](RichTextControl& c) { c.SetSelStrikeThru(true); }, "ab{s}c{s}d"},
        {"color", [](RichTextControl& c) { c.SetSelColor(0x123456); }, "ab{#123456}c{#123456}d"},
        {"face", [](RichTextControl& c) { c.SetSelFontName("Courier New"); },
         "ab{@Courier New}c{@Courier New}d"},
        {"bold off again",
         [](RichTextControl& c) {
             c.SetSelBold(true);
             c.SetSelBold(false);
         },
         "abcd"},
    };
    for (const auto& c : cases) {
        control->SetText("abcd");
        Select(1, 2);
        c.set(*control);
        EXPECT_EQ(Describe(*control), c.described) << c.label;
    }
}

TEST_P(RichTextConformance, AFaceNameIsCutToTheControlsRoom) {
    control->SetText("a");
    Select(0, 1);
    control->SetSelFontName("A face name of more than thirty-one letters");
    EXPECT_EQ(control->SelFontName(), "A face name of more than thirty");
}

TEST_P(RichTextConformance, AnEmptySelectionShowsTheFormatOfTheCharacterBeforeIt) {
    control->SetText("ab");
    Select(0, 1);
    control->SetSelBold(true);
    control->SetSelColor(0x0000FF);
    const struct {
        std::int32_t position;
        bool bold;
    } cases[] = {{0, true}, {1, true}, {2, false}, {1, true}};
    for (const auto& c : cases) {
        control->SetSelStart(c.position);
        EXPECT_EQ(control->SelBold(), c.bold) << c.position;
        EXPECT_EQ(control->SelColor(), c.bold ? 0x0000FF : 0) << c.position;
    }
}

TEST_P(RichTextConformance, AFormatSetOnAnEmptySelectionHoldsUntilItMoves) {
    control->SetText("ab");
    control->SetSelStart(2);
    control->SetSelBold(true);
    control->SetSelColor(0xFF8000);
    // Setting the selection it already has, or a length past the end, is no move.
    control->SetSelStart(2);
    control->SetSelLength(1);
    control->SetSelFontName("Times New Roman");
    EXPECT_TRUE(control->SelBold());
    control->SetSelText("c");
    EXPECT_EQ(Describe(*control), "abc{b#FF8000@Times New Roman}");

    control->SetSelStart(1);
    control->SetSelItalic(true);
    control->SetSelStart(0);
    control->SetSelStart(1);
    EXPECT_FALSE(control->SelItalic());
    control->SetSelItalic(true);
    Select(1, 1);
    control->SetSelStart(1);
    EXPECT_FALSE(control->SelItalic());
}

TEST_P(RichTextConformance, AMixedSelectionReportsItsFirstCharacter) {
    control->SetText("ab");
    Select(0, 1);
    control->SetSelBold(true);
    control->SetSelUnderline(true);
    control->SetSelColor(0x00FF00);
    control->SetSelFontName("Courier New");
    Select(0, 2);
    EXPECT_TRUE(control->SelBold());
    EXPECT_TRUE(control->SelUnderline());
    EXPECT_EQ(control->SelColor(), 0x00FF00);
    EXPECT_EQ(control->SelFontName(), "Courier New");
    EXPECT_EQ(control->SelLength(), 2);

    control->SetText("ab");
    Select(1, 1);
    control->SetSelItalic(true);
    control->SetSelFontName("Courier New");
    Select(0, 2);
    EXPECT_FALSE(control->SelItalic());
    EXPECT_EQ(control->SelFontName(), "Arial");
}

TEST_P(RichTextConformance, SettingTextGivesItTheDefaultFormat) {
    control->SetText("old");
    Select(0, 3);
    control->SetSelBold(true);
    control->SetSelColor(0x0000FF);
    control->SetSelFontName("Times New Roman");
    control->SetSelStart(3);
    control->SetSelItalic(true);
    control->SetText("new");
    EXPECT_EQ(control->SelStart(), 0);
    EXPECT_EQ(control->SelLength(), 0);
    EXPECT_EQ(Describe(*control), "new");

    // So does deleting every character.
    Select(0, 3);
    control->SetSelBold(true);
    control->SetSelText("");
    EXPECT_FALSE(control->SelBold());
    EXPECT_EQ(control->SelFontName(), "Arial");
}

// The format set on the empty selection at 0 stays there when the text is
// replaced, since the selection does not move.
TEST_P(RichTextConformance, AFormatSetAtTheStartOutlivesReplacingTheText) {
    control->SetText("old");
    Select(0, 3);
    control->SetSelBold(true);
    control->SetSelFontName("Times New Roman");
    control->SetSelStart(0);
    control->SetSelBold(false);
    control->SetSelColor(0x0000FF);
    control->SetText("");
    control->SetSelText("a");
    EXPECT_EQ(Describe(*control), "a{#0000FF@Times New Roman}");
}

TEST_P(RichTextConformance, NegativePositionsAreRefused) {
    control->SetText("ab");
    EXPECT_THROW(control->SetSelStart(-1), std::out_of_range);
    EXPECT_THROW(control->SetSelLength(-1), std::out_of_range);
}

}  // namespace
}  // namespace platform::conformance
