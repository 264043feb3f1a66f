// What a person sees of fader.exe and the stand-in client on the screen:
// the preview strip, the chat room's drawing of styled and wavy lines, the
// home page in the address box, and fading that goes on while the fader
// shows a dialog. Pixels are read back from the screen.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/screen_pixels.h"
#include "ui/fader.h"

namespace e2e {
namespace {

using Colors = std::vector<std::int32_t>;

constexpr std::int32_t kWhite = 0xFFFFFF;
// A square of the preview is a run of one color at least this long; the
// texture behind it changes from pixel to pixel.
constexpr int kSquareRun = 5;
constexpr int kRoomLineHeight = 16;

// The colors of the faded text's characters, in order.
Colors ColorsOf(const std::string& faded) {
    Colors colors;
    const std::string open = "<Font Color=#";
    for (auto at = faded.find(open); at != std::string::npos; at = faded.find(open, at + 1)) {
        const auto digits = [&](std::size_t i) {
            return std::stoi(faded.substr(at + open.size() + i, 2), nullptr, 16);
        };
        colors.push_back(digits(0) | digits(2) << 8 | digits(4) << 16);
    }
    return colors;
}

// The colors of the squares the preview box shows, left to right, along its
// middle row.
Colors SquaresShown(HWND box) {
    const ScreenPixels shown(box);
    const int y = shown.height() / 2;
    Colors squares;
    int run = 0;
    for (int x = 0; x < shown.width(); ++x) {
        run = x > 0 && shown.At(x, y) == shown.At(x - 1, y) ? run + 1 : 1;
        if (run == kSquareRun) {
            squares.push_back(shown.At(x, y));
        }
    }
    return squares;
}

// Where a character of a drawn line has ink, in pixels of the room.
struct Glyph {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int leftAtTop = 0;     // the first ink in the top row
    int leftAtBottom = 0;  // and in the bottom row
    int inkAtTop = 0;      // pixels of ink in the top row
};

// The characters of one line of the room, left to right: runs of columns
// with ink, parted by columns without.
std::vector<Glyph> GlyphsOfRow(const ScreenPixels& room, int row) {
    const int first = row * kRoomLineHeight;
    const int last = std::min(first + kRoomLineHeight, room.height()) - 1;
    const auto ink = [&](int x, int y) { return room.At(x, y) != kWhite; };
    const auto inkInColumn = [&](int x) {
        for (int y = first; y <= last; ++y) {
            if (ink(x, y)) {
                return true;
            }
        }
        return false;
    };
    std::vector<Glyph> glyphs;
    for (int x = 0; x < room.width();) {
        if (!inkInColumn(x)) {
            ++x;
            continue;
        }
        Glyph glyph{x, x, last, first, 0, 0, 0};
        for (; x < room.width() && inkInColumn(x); ++x) {
            glyph.right = x;
            for (int y = first; y <= last; ++y) {
                if (ink(x, y)) {
                    glyph.top = std::min(glyph.top, y);
                    glyph.bottom = std::max(glyph.bottom, y);
                }
            }
        }
        const auto firstInk = [&](int y) {
            int at = glyph.left;
            while (!ink(at, y)) {
                ++at;
            }
            return at;
        };
        glyph.leftAtTop = firstInk(glyph.top);
        glyph.leftAtBottom = firstInk(glyph.bottom);
        for (int at = glyph.left; at <= glyph.right; ++at) {
            glyph.inkAtTop += ink(at, glyph.top) ? 1 : 0;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

class FaderWindow : public EndToEnd {
  protected:
    // The preview box Picture1: the fader's one control without a caption.
    HWND PreviewBox() const {
        return FindWindowExA(session.fader(), nullptr, "TidewellFaderControl", "");
    }

    // Waits until the preview shows the squares that the settings fade.
    void ExpectPreviewOfTheSettings(const char* when) {
        const Colors expected = ColorsOf(
            ui::FadeWithSettings(settings, ui::kPreviewSample, 0, session.services().events));
        ASSERT_EQ(expected.size(), ui::kPreviewSample.size());
        Colors shown;
        WaitUntil(
            [&] {
                shown = SquaresShown(PreviewBox());
                return shown == expected;
            },
            Session::kPatience);
        EXPECT_EQ(shown, expected) << when;
    }

    void ClickNumbArrow(bool left) {
        const HWND numb = FindWindowExA(session.fader(), nullptr, "ScrollBar", nullptr);
        ASSERT_NE(numb, nullptr);
        RECT area{};
        GetClientRect(numb, &area);
        ASSERT_TRUE(session.ClickAt(numb, left ? 1 : area.right - 2, area.bottom / 2));
    }

    // The room's view of its lines, which it draws itself.
    HWND RoomView() const {
        return FindWindowExA(GetParent(session.input()), nullptr, "RICHCNTL", nullptr);
    }

    // The characters of the room's last line, once it shows `count` of them.
    std::vector<Glyph> LastLineShown(std::size_t count) {
        const HWND view = RoomView();
        RECT area{};
        GetClientRect(view, &area);
        const int rows = std::max(1, static_cast<int>(area.bottom / kRoomLineHeight));
        const int row = std::min(static_cast<int>(session.AllLines().size()), rows) - 1;
        std::vector<Glyph> glyphs;
        WaitUntil(
            [&] {
                glyphs = GlyphsOfRow(ScreenPixels(view), row);
                return glyphs.size() == count;
            },
            Session::kPatience);
        return glyphs;
    }
};

TEST_F(FaderWindow, ThePreviewShowsTheFadeAfterEveryColorChoiceAndCountChange) {
    ASSERT_NO_FATAL_FAILURE(ExpectPreviewOfTheSettings("at load"));

    ASSERT_TRUE(session.ChooseColor(" Color 1 ", kRed));
    settings.colors[0] = kRed;
    ASSERT_NO_FATAL_FAILURE(ExpectPreviewOfTheSettings("after red as color 1"));

    ASSERT_TRUE(session.ChooseColor(" Color 2 ", std::nullopt));
    settings.colors[1] = kBlack;
    ASSERT_NO_FATAL_FAILURE(ExpectPreviewOfTheSettings("after color 2 was cancelled"));

    ASSERT_NO_FATAL_FAILURE(ClickNumbArrow(true));
    settings.count = 2;
    ASSERT_NO_FATAL_FAILURE(ExpectPreviewOfTheSettings("with three colors"));

    ASSERT_NO_FATAL_FAILURE(ClickNumbArrow(true));
    settings.count = 1;
    ASSERT_NO_FATAL_FAILURE(ExpectPreviewOfTheSettings("with two colors"));

    // Colors 3 and 4 come back as they were.
    ASSERT_NO_FATAL_FAILURE(ClickNumbArrow(false));
    ASSERT_NO_FATAL_FAILURE(ClickNumbArrow(false));
    settings.count = 3;
    ASSERT_NO_FATAL_FAILURE(ExpectPreviewOfTheSettings("with four colors again"));
}

TEST_F(FaderWindow, TypedLinesFadeWhileAColorDialogIsOpen) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    const HWND dialog = session.OpenColorDialog(" Color 1 ");
    ASSERT_NE(dialog, nullptr);

    // With the colors as they were until the dialog closes.
    EXPECT_EQ(Send("while choosing"), Faded("while choosing"));
    ASSERT_TRUE(session.CloseColorDialog(dialog, kRed));
    settings.colors[0] = kRed;
    EXPECT_EQ(Send("once chosen"), Faded("once chosen"));
}

TEST_F(FaderWindow, TypedLinesFadeWhileAHelpBoxIsOpen) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    ASSERT_TRUE(session.Click(session.FaderControl("HELP")));
    HWND previous = nullptr;
    for (const std::string line : {"under the first box", "under the second", "the third"}) {
        const HWND box = session.WaitForFaderDialog("Tidewell Fader", previous);
        ASSERT_NE(box, nullptr) << line;
        EXPECT_EQ(Send(line), Faded(line));
        PressButton(box, IDOK);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, Session::kPatience));
        previous = box;
    }
}

TEST_F(FaderWindow, TheLogoSendsTheHomePageToTheAddressBox) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    ASSERT_TRUE(session.Click(session.FaderControl("Tidewell Fader")));

    EXPECT_TRUE(WaitUntil([&] { return !session.Keywords().empty(); }, Session::kPatience));
    EXPECT_EQ(session.Keywords(), Lines{"www.tidewellfader.example"});
    // Nothing said in the room, and fading goes on as it was.
    EXPECT_TRUE(session.NextLines(1, 300ms).empty());
    EXPECT_TRUE(session.FaderAttached());
    EXPECT_EQ(Send("still fading"), Faded("still fading"));
}

TEST_F(FaderWindow, TheRoomRaisesAndLowersTheCharactersOfAWavyLine) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    ASSERT_EQ(Send("wavy on"), Faded("wavy on", true));
    ASSERT_EQ(Send("HHHHHHHH"), Faded("HHHHHHHH", true));

    const std::vector<Glyph> glyphs = LastLineShown(8);
    ASSERT_EQ(glyphs.size(), 8u);
    // Up, back, down, back: one pixel above and below the line.
    const int shifts[] = {-1, 0, 1, 0, -1, 0, 1, 0};
    const int top = glyphs[1].top;
    const int bottom = glyphs[1].bottom;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].top - top, shifts[i]) << "character " << i + 1;
        EXPECT_EQ(glyphs[i].bottom - bottom, shifts[i]) << "character " << i + 1;
    }
}

TEST_F(FaderWindow, TheRoomDrawsTheStyleTagsOfALine) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    const std::string line = "<Font Color=#000000>H <b>H</b> <i>H</i> <u>H</u> <s>H</s>";
    ASSERT_EQ(Send(line), line);

    const std::vector<Glyph> glyphs = LastLineShown(5);
    ASSERT_EQ(glyphs.size(), 5u);
    const Glyph& plain = glyphs[0];
    const Glyph& bold = glyphs[1];
    const Glyph& italic = glyphs[2];
    const Glyph& underline = glyphs[3];
    const Glyph& strikethru = glyphs[4];
    EXPECT_EQ(plain.leftAtTop, plain.leftAtBottom);
    // Bold stems are thicker.
    EXPECT_GT(bold.inkAtTop, plain.inkAtTop);
    // Italic leans to the right.
    EXPECT_GT(italic.leftAtTop, italic.leftAtBottom);
    // A line under the letter, and one through it from edge to edge of its cell.
    EXPECT_EQ(underline.top, plain.top);
    EXPECT_GT(underline.bottom, plain.bottom);
    EXPECT_EQ(strikethru.top, plain.top);
    EXPECT_EQ(strikethru.bottom, plain.bottom);
    EXPECT_GT(strikethru.right - strikethru.left, plain.right - plain.left);
}

}  // namespace
}  // namespace e2e
