#include "app/cli/fade_command.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/cli/command_io.h"
#include "fade/color_list.h"
#include "fade/fade_by_count.h"
#include "fade/fade_multi.h"
#include "fade/fade_piece.h"
#include "fade/text_length.h"
#include "platform/no_events.h"

namespace cli {

namespace {

constexpr const char* kFadeUsage =
    "usage: fader fade --colors LIST [--wavy] [--any] [--] [TEXT]\n"
    "\n"
    "Writes TEXT as faded HTML: every character gets its own <Font Color=#RRGGBB>\n"
    "tag, the colors running from the first color of LIST to the last. TEXT may\n"
    "hold any characters, line breaks included. Without TEXT, fades every line of\n"
    "standard input, one output line per line (\"\\r\\n\" ends a line too).\n"
    "\n"
    "  --colors LIST  two to ten colors separated by commas, each an HTML color\n"
    "                 #RRGGBB or a color value &H00BBGGRR (red in the low byte,\n"
    "                 as the Windows API writes colors)\n"
    "  --wavy         raise and lower the characters in turn with <sup>, </sup>,\n"
    "                 <sub> and </sub>\n"
    "  --any          use the general fade for every count\n"
    "  --             end of options: TEXT may begin with '-'\n"
    "\n"
    "Two colors use the two-color fade (double precision), three the three-color\n"
    "fade (the line cut in halves), four the four-color fade (the line dealt\n"
    "into three pieces), five to ten the general fade.\n"
    "\n"
    "A line may hold at most 32767 characters; a character is a Unicode code\n"
    "point. Input and output are UTF-8; each ill-formed sequence of the input\n"
    "is read as U+FFFD, the replacement character.\n"
    "Exit status: 0 on success, 1 when the input cannot be read or the output\n"
    "cannot be written, 2 for a bad color, a count outside 2..10, a line over\n"
    "the limit or any other usage error.\n"
    "\n"
    "example: fader fade --colors '#000000,#0000FF' hello\n";

constexpr std::array<OptionSpec, 3> kFadeOptions = {{
    {"--colors", "a list of colors"},
    {"--wavy", ""},
    {"--any", ""},
}};

struct FadeOptions {
    // Split once, as every fade splits its color values.
    std::vector<fade::Components> colors;
    std::int16_t wavy = fade::kWavyOff;
    bool any = false;
};

FadeOptions ReadFadeOptions(const CommandArgs& args) {
    FadeOptions options;
    std::optional<std::string> colorList;
    for (const auto& [name, value] : args.options) {
        if (name == "--colors") {
            colorList = value;
        } else if (name == "--wavy") {
            options.wavy = fade::kWavyOn;
        } else {
            options.any = true;
        }
    }
    if (!colorList) {
        throw UsageError("--colors is required");
    }
    try {
        options.colors = fade::ParseFadeColors(*colorList);
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
    return options;
}

// Appends the fade of the text to the output, where it is written in place.
void AppendFade(std::string& out, const FadeOptions& options, std::string_view text) {
    platform::NoEvents events;
    if (!options.any && options.colors.size() <= 4) {
        fade::AppendFadeByColorCount(out, options.colors, text, options.wavy, events);
    } else {
        fade::AppendFadeThroughColors(out, options.colors, text, options.wavy, events);
    }
}

}  // namespace

void RunFadeCommand(std::span<const std::string> args, std::istream& in, std::ostream& out) {
    RunCommand(kFadeUsage, args, kFadeOptions, 1, out, [&](const auto& read) {
        const FadeOptions options = ReadFadeOptions(read);
        const std::optional<std::string> text =
            read.operands.empty() ? std::nullopt : std::optional(read.operands[0]);
        const std::string overflow =
            "is longer than " + std::to_string(fade::kMaxTextLength) + " characters";
        // A character takes at most four bytes: a line of more bytes than
        // that allows is too long before its end is read.
        ConvertTextOrLines(
            text, in, out, 4 * fade::kMaxTextLength, overflow,
            [&](std::string_view line, std::string& output) { AppendFade(output, options, line); });
    });
}

}  // namespace cli
