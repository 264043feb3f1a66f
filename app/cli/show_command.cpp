#include "app/cli/show_command.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/cli/command_io.h"
#include "core/utf8.h"
#include "platform/drawing_surface.h"
#include "platform/no_events.h"
#include "platform/terminal.h"
#include "preview/faded_text_drawing.h"

namespace cli {

namespace {

constexpr const char* kShowUsage =
    "usage: fader show [--] [TEXT]\n"
    "\n"
    "Shows faded text as a chat room would: every character in the color of the\n"
    "<Font Color=#RRGGBB> tag ahead of it, with <b>, <i>, <u> and <s> honoured\n"
    "and a carriage return or \"+chr13+\" starting a new line. Other tags are\n"
    "passed over. It draws through the same renderer as the Windows program's\n"
    "preview. Without TEXT, shows every line of standard input.\n"
    "\n"
    "Colors are 24-bit ANSI escapes and need a terminal that shows them; the\n"
    "characters are drawn on white, as in the chat room. On a terminal, control\n"
    "characters in the text are shown as symbols. When standard output is not\n"
    "a terminal, or NO_COLOR is set to anything but the empty text, only the\n"
    "characters are printed.\n"
    "\n"
    "Input and output are UTF-8; each ill-formed sequence of the input is read\n"
    "as U+FFFD, the replacement character.\n"
    "Exit status: 0 on success, 1 when the input cannot be read or the output\n"
    "cannot be written, 2 for a usage error.\n"
    "\n"
    "example: fader fade --colors '#000000,#0000FF' hello | fader show\n";

// The font settings that the terminal shows a character with.
struct Pen {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    std::int32_t color = 0;

    friend bool operator==(const Pen&, const Pen&) = default;
};

// A drawing surface that prints the characters of one text in order to a
// terminal (kTerminal or kColorTerminal), each line of the drawing on a line
// of its own. Faces, sizes and the small raise of "<sup>" and "<sub>" are
// beyond a terminal and left out.
class TerminalSurface : public platform::DrawingSurface {
  public:
    explicit TerminalSurface(ShowOutput output) : output_(output) {}

    // Where the next text is written.
    void SetOutput(std::string& out) { out_ = &out; }

    platform::ScaleMode GetScaleMode() const override { return unit_; }
    void SetScaleMode(platform::ScaleMode mode) override { unit_ = mode; }
    void SetFontName(std::string_view) override {}
    void SetFontSize(double) override {}
    void SetFontBold(bool on) override { pen_.bold = on; }
    void SetFontItalic(bool on) override { pen_.italic = on; }
    void SetFontUnderline(bool on) override { pen_.underline = on; }
    void SetFontStrikethru(bool on) override { pen_.strikethru = on; }
    void SetAutoRedraw(bool) override {}
    void SetForeColor(std::int32_t color) override { pen_.color = color; }
    void Clear() override { line_ = 0; }
    void SetCurrentX(double) override {}
    void SetCurrentY(double y) override {
        // Every character sets it, mostly to where it already is.
        if (y != y_) {
            y_ = y;
            // A raised or lowered character stays on its line.
            yLine_ = std::lround(y_ / preview::kLineHeight);
        }
    }
    void PrintTransparent(std::string_view text) override;
    double TextWidth(std::string_view text) const override {
        // Asked for every character drawn, mostly one byte.
        return text.size() == 1 ? 1 : static_cast<double>(core::CharCount(text));
    }

    // Ends the text: the terminal goes back to its own settings.
    void EndText() { ResetPen(); }

  private:
    void ResetPen() {
        if (shown_) {
            *out_ += "\x1b[0m";
            shown_.reset();
        }
    }
    void ShowPen();
    void WriteVisible(std::string_view character);

    std::string* out_ = nullptr;
    ShowOutput output_;
    platform::ScaleMode unit_ = platform::ScaleMode::kPixels;
    Pen pen_;
    std::optional<Pen> shown_;  // what the terminal is set to, if we set it
    double y_ = 0;
    long yLine_ = 0;  // the line that y_ lies on
    long line_ = 0;
};

void TerminalSurface::PrintTransparent(std::string_view text) {
    if (yLine_ > line_) {
        ResetPen();
        out_->append(static_cast<std::size_t>(yLine_ - line_), '\n');
        line_ = yLine_;
    }
    if (output_ == ShowOutput::kColorTerminal) {
        ShowPen();
    }
    for (std::size_t pos = 0; pos < text.size(); pos += core::CharSize(text, pos)) {
        WriteVisible(text.substr(pos, core::CharSize(text, pos)));
    }
}

void TerminalSurface::ShowPen() {
    if (shown_ == pen_) {
        return;
    }
    const auto color = static_cast<std::uint32_t>(pen_.color);
    std::string& out = *out_;
    out += "\x1b[0";
    out += pen_.bold ? ";1" : "";
    out += pen_.italic ? ";3" : "";
    out += pen_.underline ? ";4" : "";
    out += pen_.strikethru ? ";9" : "";
    out += ";38;2;";
    out += std::to_string(color & 0xFF);
    out += ';';
    out += std::to_string(color >> 8 & 0xFF);
    out += ';';
    out += std::to_string(color >> 16 & 0xFF);
    // The room is white: dark colors must not meet a dark terminal.
    out += ";48;2;255;255;255m";
    shown_ = pen_;
}

// A control character written to a terminal would act instead of showing
// (an escape could rewrite the screen), so it is shown by its symbol.
void TerminalSurface::WriteVisible(std::string_view character) {
    const char32_t c = core::DecodeChar(character, 0);
    std::string shown;
    if (c < 0x20) {
        core::AppendCodePoint(shown, 0x2400 + c);  // the Control Pictures block
    } else if (c == 0x7F) {
        core::AppendCodePoint(shown, 0x2421);
    } else if (c >= 0x80 && c <= 0x9F) {
        core::AppendCodePoint(shown, 0xFFFD);
    } else {
        shown = character;
    }
    *out_ += shown;
}

}  // namespace

ShowOutput DetectShowOutput(const std::ostream& out) {
    if (&out != &std::cout || !platform::StdoutTakesAnsiColors()) {
        return ShowOutput::kPlain;
    }
    const char* noColor = std::getenv("NO_COLOR");
    return noColor != nullptr && *noColor != '\0' ? ShowOutput::kTerminal
                                                  : ShowOutput::kColorTerminal;
}

void RunShowCommand(std::span<const std::string> args, std::istream& in, std::ostream& out,
                    ShowOutput output) {
    RunCommand(kShowUsage, args, {}, 1, out, [&](const auto& read) {
        const std::optional<std::string> text =
            read.operands.empty() ? std::nullopt : std::optional(read.operands[0]);
        TerminalSurface surface(output);
        platform::NoEvents events;
        ConvertTextOrLines(text, in, out, kAnyLineLength, "",
                           [&](std::string_view faded, std::string& shown) {
                               if (output == ShowOutput::kPlain) {
                                   // Only the characters: no calls for each.
                                   preview::AppendDrawnText(shown, faded, events);
                                   return;
                               }
                               surface.SetOutput(shown);
                               preview::DrawFadedTextArial(surface, faded, events);
                               surface.EndText();
                           });
    });
}

}  // namespace cli
