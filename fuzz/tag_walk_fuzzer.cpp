// The walk over faded text behind the renderers and `fader show`, with any
// text: the walk itself, the drawing and rich-text renderers, the characters
// alone against the drawing, and the show command in each of its outputs.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "app/cli/show_command.h"
#include "app/cli/well_formed.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/recording_surface.h"
#include "platform/fake/rich_text_model.h"
#include "platform/no_events.h"
#include "preview/faded_rich_text.h"
#include "preview/faded_text_drawing.h"
#include "preview/tag_walk.h"

namespace {

// Keeps the characters the walk shows; every other finding only counts.
class Characters : public preview::TagTarget {
  public:
    void Character(std::string_view character) override {
        fuzz::Require(!character.empty());
        text += character;
    }
    void LineBreak() override { ++found; }
    void Bold(bool) override { ++found; }
    void Italic(bool) override { ++found; }
    void Underline(bool) override { ++found; }
    void Strikethru(bool) override { ++found; }
    void Shift(std::int16_t shift) override { fuzz::Require(shift >= -1 && shift <= 1); }
    void Color(std::int32_t color) override { fuzz::Require(color >= 0 && color <= 0xFFFFFF); }
    void Face(std::string_view) override { ++found; }

    std::string text;
    int found = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Without tags every byte is shown as it is.
    for (const auto breaks : {preview::LineBreaks::kMarker, preview::LineBreaks::kNone}) {
        Characters shown;
        preview::WalkFadedText(text, shown, breaks);
        if (text.find('<') == std::string_view::npos &&
            (breaks == preview::LineBreaks::kNone ||
             text.find(preview::kLineBreakMarker) == std::string_view::npos)) {
            fuzz::Require(shown.text == text && shown.found == 0);
        }
    }

    platform::NoEvents events;
    platform::fake::RecordingSurface surface;
    preview::DrawFadedText(surface, text, events);
    // The characters alone, as `fader show` writes them to a file, are the
    // drawing's: each in turn, a line feed for each line down.
    std::string drawn;
    long line = 0;
    for (const auto& d : surface.drawn()) {
        const long at = std::lround(d.y / preview::kLineHeight);
        drawn.append(static_cast<std::size_t>(std::max(at - line, 0L)), '\n');
        line = std::max(line, at);
        drawn += d.text;
    }
    std::string shown;
    preview::AppendDrawnText(shown, text, events);
    fuzz::Require(shown == drawn);
    platform::fake::RichTextModel control;
    preview::ShowFadedRichText(control, text, events);

    const std::array<std::string, 2> args = {"--", std::string(text)};
    for (const auto output :
         {cli::ShowOutput::kPlain, cli::ShowOutput::kTerminal, cli::ShowOutput::kColorTerminal}) {
        std::istringstream in;
        std::ostringstream out;
        // Any error would throw.
        cli::RunShowCommand(args, in, out, output);
        // Ill-formed input is shown as replacement characters.
        std::string wellFormed;
        fuzz::Require(cli::WellFormed(out.str(), wellFormed) == out.str());
    }
    return 0;
}
