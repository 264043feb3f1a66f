// The library routines that work on a rich-text control or a list box, run
// on the system's RichEdit and LISTBOX in a window of this program. The
// rich-text cases run on the in-memory control too, which must agree.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utf8.h"
#include "fade/fade_piece.h"
#include "fade/fade_two.h"
#include "fade/rich_text_html.h"
#include "platform/fake/rich_text_model.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/list_box.h"
#include "platform/win32/rich_text_control.h"
#include "platform/win32/system_code_page.h"
#include "preview/faded_rich_text.h"
#include "tests/platform/list_box_conformance.h"
#include "tests/platform/rich_text_conformance.h"
#include "tests/platform/win32/control_host.h"
#include "winutil/list_files.h"
#include "winutil/remove_list_item.h"
#include "winutil/whole_file.h"

namespace platform::win32 {
namespace {

using conformance::Describe;
using conformance::ItemsOf;
using fake::CharFormat;

struct Styled {
    std::string text;
    CharFormat format;
};

// Writes the runs after one another through the interface, each in its own
// format, as a person formatting a document would.
void Fill(platform::RichTextControl& control, const std::vector<Styled>& runs) {
    control.SetText("");
    for (const Styled& run : runs) {
        const auto start = static_cast<std::int32_t>(core::CharCount(control.Text()));
        control.SetSelStart(start);
        control.SetSelText(run.text);
        control.SetSelStart(start);
        control.SetSelLength(static_cast<std::int32_t>(core::CharCount(run.text)));
        control.SetSelBold(run.format.bold);
        control.SetSelItalic(run.format.italic);
        control.SetSelUnderline(run.format.underline);
        control.SetSelStrikeThru(run.format.strikeThru);
        control.SetSelColor(run.format.color);
        control.SetSelFontName(run.format.fontName);
    }
}

class RichTextRoutines : public ::testing::Test {
  protected:
    // The control of each kind, the RichEdit first.
    std::vector<platform::RichTextControl*> Controls() { return {&richEdit, &model}; }

    ControlHost host;
    RichTextControl richEdit{host.AddRichEdit()};
    fake::RichTextModel model;
    EventLoop events;
};

const char* KindOf(std::size_t index) {
    return index == 0 ? "RichEdit" : "in memory";
}

TEST_F(RichTextRoutines, HtmlCarriesEveryFormatWhereItChanges) {
    const CharFormat plain;
    const struct {
        const char* label;
        std::vector<Styled> runs;
        std::int16_t first, last;
        const char* html;
    } cases[] = {
        {"plain",
         {{"Hi", plain}},
         0,
         1,
         "</b></u></s></i><Font Color=#000000><font face=\"Arial\">Hi"},
        {"mixed",
         {{"B", {.bold = true}},
          {"i", {.italic = true, .underline = true}},
          {"s", {.strikeThru = true, .color = 0x0000FF}},
          {"c", {.color = 0xFF8000, .fontName = "Courier New"}},
          {"n", plain}},
         0,
         4,
         "<b></u></s></i><Font Color=#000000><font face=\"Arial\">B</b><u><i>i</u><s></i>"
         "<Font Color=#FF0000>s</s><Font Color=#0080FF><font face=\"Courier New\">c"
         "<Font Color=#000000><font face=\"Arial\">n"},
        {"everything at once, then a face back to an earlier one",
         {{"x",
           {.bold = true,
            .italic = true,
            .underline = true,
            .strikeThru = true,
            .color = 0x00FF00,
            .fontName = "Times New Roman"}},
          {"y", {.fontName = "Courier New"}},
          {"z", {.fontName = "Times New Roman"}}},
         0,
         2,
         "<b><u><s><i><Font Color=#00FF00><font face=\"Times New Roman\">x</b></u></s></i>"
         "<Font Color=#000000><font face=\"Courier New\">y<font face=\"Times New Roman\">z"},
        // Positions count characters, and a line break is one.
        {"a range past a character outside the plane and a line break",
         {{"a😀", plain}, {"\r\nb", {.bold = true}}},
         1,
         3,
         "</b></u></s></i><Font Color=#000000><font face=\"Arial\">😀<b>\rb"},
    };
    for (const auto& c : cases) {
        const auto controls = Controls();
        for (std::size_t k = 0; k < controls.size(); ++k) {
            Fill(*controls[k], c.runs);
            EXPECT_EQ(fade::RichTextToHtml(*controls[k], c.first, c.last), c.html)
                << c.label << ", " << KindOf(k);
            EXPECT_EQ(controls[k]->SelStart(), c.last) << c.label << ", " << KindOf(k);
            EXPECT_EQ(controls[k]->SelLength(), 1) << c.label << ", " << KindOf(k);
        }
    }
}

TEST_F(RichTextRoutines, FadedTextIsWrittenCharacterByCharacterInItsFormat) {
    const struct {
        const char* text;
        const char* described;
    } cases[] = {
        {"<b>a</b>b", "a{b}b"},
        {"<I>a<U>b<s>c</i></u></S>d", "a{i}b{iu}c{ius}d"},
        {"<Font Color=#FF8000>ab<font color=#0000ff>c", "a{#0080FF}b{#0080FF}c{#FF0000}"},
        {"<font face=\"Courier New\">a", "a{@courier new}"},
        {"<sup>a<sub>b</sup>", "ab"},
        {"a\rb+chr13+c", "a\rb+chr13+c"},
        {"日本😀<b>é", "日本😀é{b}"},
    };
    for (const auto& c : cases) {
        const auto controls = Controls();
        for (std::size_t k = 0; k < controls.size(); ++k) {
            Fill(*controls[k], {{"old", {.bold = true, .color = 0xFF}}});
            preview::ShowFadedRichText(*controls[k], c.text, events);
            EXPECT_EQ(Describe(*controls[k]), c.described) << c.text << ", " << KindOf(k);
        }
    }
}

// The converter reads back what the renderer wrote: the faded text with the
// four closing style tags ahead and the control's face after the first color.
TEST_F(RichTextRoutines, HtmlOfAShownFadeGivesTheFadeBack) {
    const std::string faded =
        fade::FadeTwoColors(0x0000FF, 0xFF8000, "Hi you, ünïcödé 日本", fade::kWavyOff);
    const std::size_t firstChar = faded.find('>') + 1;
    const std::string expected = "</b></u></s></i>" + faded.substr(0, firstChar) +
                                 "<font face=\"Arial\">" + faded.substr(firstChar);
    preview::ShowFadedRichText(richEdit, faded, events);
    EXPECT_EQ(richEdit.Text(), "Hi you, ünïcödé 日本");
    EXPECT_EQ(fade::RichTextToHtml(richEdit, 0, 17), expected);
}

class ListBoxRoutines : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("fader-listbox-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path File(const char* name) const { return dir_ / name; }
    static std::string Read(const std::filesystem::path& path) {
        return winutil::ReadWholeFile(path).value_or("<none>");
    }

    ListBox NewList(std::vector<std::string> items) {
        ListBox list(host_.AddListBox());
        for (const std::string& item : items) {
            list.AddItem(item);
        }
        return list;
    }
    ControlHost host_;
    SystemCodePage codePage;
    EventLoop events;
    std::filesystem::path dir_;
};

using Items = std::vector<std::string>;

TEST_F(ListBoxRoutines, AListFileRoundTripsBetweenListBoxes) {
    ASSERT_TRUE(
        winutil::SaveListToFile(File("list.txt"), NewList({"one", "two", "a,b", "  x"}), codePage));
    EXPECT_EQ(Read(File("list.txt")), "one\r\ntwo\r\na,b\r\n  x\r\n");

    ListBox loaded = NewList({"kept"});
    ASSERT_TRUE(winutil::LoadListFromFile(File("list.txt"), loaded, codePage, events));
    EXPECT_EQ(ItemsOf(loaded), (Items{"kept", "one", "two", "a", "b", "x"}));
}

TEST_F(ListBoxRoutines, AListPairFileRoundTripsBetweenListBoxes) {
    ASSERT_TRUE(winutil::SaveListPairToFile(File("pair.txt"), NewList({"red", "x"}),
                                            NewList({"blue", "y*z"}), codePage));
    EXPECT_EQ(Read(File("pair.txt")), "red*blue\r\nx*y*z\r\n");

    ListBox left = NewList({});
    ListBox right = NewList({});
    ASSERT_TRUE(winutil::LoadListPairFromFile(File("pair.txt"), left, right, codePage, events));
    EXPECT_EQ(ItemsOf(left), (Items{"red", "x"}));
    EXPECT_EQ(ItemsOf(right), (Items{"blue", "y*z"}));
}

TEST_F(ListBoxRoutines, AFailedSaveLeavesTheOldFileWhole) {
    const std::filesystem::path target = File("list.txt");
    std::ofstream(target, std::ios::binary) << "old\r\n";
    // A folder where the new contents would be written first.
    std::filesystem::create_directory(winutil::TemporaryPathFor(target));
    const ListBox list = NewList({"new"});
    EXPECT_FALSE(winutil::SaveListToFile(target, list, codePage));
    EXPECT_EQ(Read(target), "old\r\n");
    EXPECT_FALSE(winutil::SaveListPairToFile(target, list, list, codePage));
    EXPECT_EQ(Read(target), "old\r\n");
}

TEST_F(ListBoxRoutines, RemovingAnItemRemovesEveryOneEqualToItInAnyCase) {
    ListBox list = NewList({"bob", "BOB", "Bobby", "x", "Bob"});
    winutil::RemoveListItem(list, "Bob", events);
    EXPECT_EQ(ItemsOf(list), (Items{"Bobby", "x"}));
}

struct CodePageTexts {
    Items items;
    std::string file;  // a list file of the items, in the code page
    std::string removed;
    Items left;  // of the items, once every one equal to `removed` in any case went
};

CodePageTexts TextsOf(UINT codePage) {
    switch (codePage) {
        case 1252:
            return {{"café €", "ÉCOLE", "écoles"},
                    "caf\xE9 \x80\r\n\xC9\x43OLE\r\n\xE9\x63oles\r\n",
                    "École",
                    {"café €", "écoles"}};
        case 932:
            // Trail bytes in the ASCII range ("A" and "\"), half-width kana.
            return {{"日本 アソ表", "ＢＯＢ", "ｂｏｂ ｶﾅ"},
                    "\x93\xFA\x96\x7B \x83\x41\x83\x5C\x95\x5C\r\n\x82\x61\x82\x6E\x82\x61"
                    "\r\n\x82\x82\x82\x8F\x82\x82 \xB6\xC5\r\n",
                    "Ｂｏｂ",
                    {"日本 アソ表", "ｂｏｂ ｶﾅ"}};
        case 1251:
            return {{"Привет", "ИВАН", "Ёж €"},
                    "\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xC8\xC2\xC0\xCD\r\n\xA8\xE6 \x88\r\n",
                    "иван",
                    {"Привет", "Ёж €"}};
        default:
            return {};
    }
}

// List files hold the system's code page, as the files of other programs
// of the system do, and items compare in any case of its letters.
TEST_F(ListBoxRoutines, ListFilesAndCaseFollowTheSystemsCodePage) {
    if (const char* expected = std::getenv("FADER_CODE_PAGE")) {
        ASSERT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)));
    }
    const CodePageTexts texts = TextsOf(GetACP());
    ASSERT_FALSE(texts.items.empty()) << "no texts for code page " << GetACP();
    ASSERT_TRUE(winutil::SaveListToFile(File("list.txt"), NewList(texts.items), codePage));
    EXPECT_EQ(Read(File("list.txt")), texts.file);

    std::ofstream(File("theirs.txt"), std::ios::binary) << texts.file;
    ListBox loaded = NewList({});
    ASSERT_TRUE(winutil::LoadListFromFile(File("theirs.txt"), loaded, codePage, events));
    EXPECT_EQ(ItemsOf(loaded), texts.items);

    ListBox list = NewList(texts.items);
    winutil::RemoveListItem(list, texts.removed, events);
    EXPECT_EQ(ItemsOf(list), texts.left);
}

}  // namespace
}  // namespace platform::win32
