// The engine as the web page calls it, through embind. Every function gives
// the page a plain object: what it asked for, or `error`, a message in the
// command line's words.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "effects/count_words.h"
#include "effects/flip_words.h"
#include "effects/look_alike.h"
#include "effects/nested_pre_text.h"
#include "effects/slang.h"
#include "fade/color_codes.h"
#include "fade/color_list.h"
#include "fade/fade_by_count.h"
#include "fade/fade_multi.h"
#include "fade/fade_piece.h"
#include "fade/text_length.h"
#include "platform/no_events.h"
#include "preview/tag_walk.h"

namespace {

using emscripten::val;

val Result(const char* key, const val& value) {
    val result = val::object();
    result.set(key, value);
    return result;
}

// A long text for JavaScript, decoded by the browser's TextDecoder: embind
// would read a std::string byte by byte in JavaScript, which costs more than
// the fade that made it.
val JsText(std::string_view text) {
    static const val decoder = val::global("TextDecoder").new_();
    return decoder.call<val>("decode",
                             val(emscripten::typed_memory_view(
                                 text.size(), reinterpret_cast<const std::uint8_t*>(text.data()))));
}

val Error(const std::string& message) {
    return Result("error", val(message));
}

std::string CssColor(fade::ColorValue color) {
    const fade::Components c = fade::SplitColorHex(color);
    return "#" + fade::HtmlColorHex(c.red, c.green, c.blue);
}

// One color as the command line reads an item of its color list, and the
// color to show for it, "#RRGGBB".
val ReadColor(const std::string& code) {
    if (const auto color = fade::ParseColor(code)) {
        return Result("css", val(CssColor(*color)));
    }
    try {
        fade::ParseColorList(code);
    } catch (const std::invalid_argument& error) {
        return Error(error.what());
    }
    // Only a comma makes a list of an item that is no color.
    return Error("'" + code + "' holds a comma: give each color a field of its own");
}

// What a line becomes before it is faded, or instead of the fade.
std::string ApplyEffect(const std::string& effect, std::string_view line) {
    if (effect == "accent") {
        return effects::AccentLetters(line);
    }
    if (effect == "slang") {
        return effects::ConvertToSlang(line);
    }
    if (effect == "flip") {
        return effects::FlipWordLetters(line);
    }
    if (effect == "nested") {
        return effects::NestedPreText(line);
    }
    return std::string(line);
}

// Fades every line of the text as `fader fade --colors LIST` fades the lines
// of its input: a line ends at "\n" (a "\r" before it is dropped), a last
// line without one counts, and every faded line is followed by "\n". With an
// effect, each line gets it first, as `fader effect NAME | fader fade` does;
// the nested tags replace the fade, as `fader effect nested` alone.
val FadeLines(const std::string& text, const std::string& colorList, bool wavy,
              const std::string& effect) {
    std::vector<fade::Components> colors;
    try {
        colors = fade::ParseFadeColors(colorList);
    } catch (const std::invalid_argument& error) {
        return Error(error.what());
    }
    const std::int16_t wavyFlag = wavy ? fade::kWavyOn : fade::kWavyOff;
    platform::NoEvents events;
    std::string html;
    std::size_t lineNumber = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t newline = std::min(text.find('\n', begin), text.size());
        std::string_view line(text.data() + begin, newline - begin);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        begin = newline + 1;
        ++lineNumber;
        const std::string changed = ApplyEffect(effect, line);
        try {
            if (effect == "nested") {
                html += changed;
            } else if (colors.size() <= 4) {
                fade::AppendFadeByColorCount(html, colors, changed, wavyFlag, events);
            } else {
                fade::AppendFadeThroughColors(html, colors, changed, wavyFlag, events);
            }
        } catch (const std::overflow_error&) {
            return Error("line " + std::to_string(lineNumber) + " is longer than " +
                         std::to_string(fade::kMaxTextLength) + " characters");
        }
        html += '\n';
    }
    return Result("html", JsText(html));
}

val CountWords(const std::string& text) {
    try {
        return Result("count", val(effects::CountWords(text)));
    } catch (const std::overflow_error&) {
        return Error("the text has more than 32767 words");
    }
}

// The walk's findings as runs: characters shown alike, gathered into one
// text, each run with its color ("#RRGGBB"), style, raise (-1 up, 1 down)
// and face ("" until a face tag names one). A line break is a "\n".
class Runs : public preview::TagTarget {
  public:
    val Take() {
        Flush();
        return runs_;
    }

    void Character(std::string_view character) override { text_ += character; }
    void LineBreak() override { text_ += '\n'; }
    void Bold(bool on) override { Set(style_.bold, on); }
    void Italic(bool on) override { Set(style_.italic, on); }
    void Underline(bool on) override { Set(style_.underline, on); }
    void Strikethru(bool on) override { Set(style_.strikethru, on); }
    void Shift(std::int16_t shift) override { Set(style_.shift, shift); }
    void Color(std::int32_t color) override { Set(style_.color, color); }
    void Face(std::string_view name) override { Set(style_.face, std::string(name)); }

  private:
    struct Style {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikethru = false;
        std::int16_t shift = 0;
        std::int32_t color = 0;  // black, until a color tag
        std::string face;
    };

    template <typename T>
    void Set(T& field, T value) {
        if (field != value) {
            Flush();
            field = value;
        }
    }

    void Flush() {
        if (text_.empty()) {
            return;
        }
        val run = val::object();
        run.set("text", val(text_));
        run.set("color", val(CssColor(style_.color)));
        run.set("bold", val(style_.bold));
        run.set("italic", val(style_.italic));
        run.set("underline", val(style_.underline));
        run.set("strikethru", val(style_.strikethru));
        run.set("shift", val(style_.shift));
        run.set("face", val(style_.face));
        runs_.call<void>("push", run);
        text_.clear();
    }

    val runs_ = val::array();
    std::string text_;
    Style style_;
};

val WalkFadedText(const std::string& html) {
    Runs runs;
    preview::WalkFadedText(html, runs, preview::LineBreaks::kMarker);
    return runs.Take();
}

}  // namespace

EMSCRIPTEN_BINDINGS(fader) {
    emscripten::function("readColor", &ReadColor);
    emscripten::function("fadeLines", &FadeLines);
    emscripten::function("countWords", &CountWords);
    emscripten::function("walkFadedText", &WalkFadedText);
}
