#include "app/cli/fade_command.h"

#include <optional>
#include <stdexcept>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/color_list.h"
#include "app/cli/command_io.h"
#include "app/cli/console.h"
#include "fade/fade_four.h"
#include "fade/fade_multi.h"
#include "fade/fade_piece.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"
#include "fade/text_length.h"

namespace cli {

namespace {

constexpr const char* kFadeUsage =
    "usage: fader fade --colors LIST [--wavy] [--any] [--] [TEXT]\n"
    "\n"
    "Writes TEXT as faded HTML: every character gets its own <Font Color=#RRGGBB>\n"
    "tag, the colors running from the first color of LIST to the last.\n"
    "Without TEXT, fades every line of standard input, one output line per line.\n"
    "\n"
    "  --colors LIST  two to ten colors separated by commas, each an HTML color\n"
    "                 #RRGGBB or a color value &H00BBGGRR (red in the low byte)\n"
    "  --wavy         raise and lower the characters in turn with <sup> and <sub>\n"
    "  --any          use the general fade for every count (two, three and four\n"
    "                 colors otherwise use the chat fader's own fades)\n"
    "  --             end of options: TEXT may begin with '-'\n"
    "\n"
    "A line may hold at most 32767 characters. Input and output are UTF-8.\n"
    "Exit status: 0 on success, 2 for a bad color, a count outside 2..10,\n"
    "a line over the limit or any other usage error.\n"
    "\n"
    "example: fader fade --colors '#000000,#0000FF' hello\n";

struct FadeOptions {
    std::vector<fade::ColorValue> colors;
    bool wavy = false;
    bool any = false;
    std::optional<std::string> text;
};

FadeOptions ParseFadeOptions(std::span<const std::string> args) {
    FadeOptions options;
    std::optional<std::string> colorList;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--wavy") {
                options.wavy = true;
            } else if (arg == "--any") {
                options.any = true;
            } else if (arg == "--colors") {
                if (i + 1 == args.size()) {
                    throw UsageError("--colors needs a list of colors");
                }
                colorList = args[++i];
            } else if (arg.rfind("--colors=", 0) == 0) {
                colorList = arg.substr(9);
            } else {
                throw UsageError("unknown option '" + arg + "'");
            }
        } else if (!options.text) {
            options.text = arg;
        } else {
            throw UsageError("give the text as one argument (quote it): '" + arg +
                             "' is one too many");
        }
    }
    if (!colorList) {
        throw UsageError("--colors is required");
    }
    try {
        options.colors = ParseColorList(*colorList);
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
    if (options.colors.size() < 2 || options.colors.size() > 10) {
        throw UsageError("give two to ten colors, not " + std::to_string(options.colors.size()));
    }
    return options;
}

std::string Fade(const FadeOptions& options, std::string_view text, std::ostream& err) {
    const std::int16_t wavy = options.wavy ? fade::kWavyOn : fade::kWavyOff;
    const auto& c = options.colors;
    NoEvents events;
    if (!options.any) {
        switch (c.size()) {
            case 2:
                return fade::FadeTwoColors(c[0], c[1], text, wavy);
            case 3:
                return fade::FadeThreeColors(c[0], c[1], c[2], text, wavy);
            case 4:
                return fade::FadeFourColors(c[0], c[1], c[2], c[3], text, wavy, events);
            default:
                break;
        }
    }
    ErrorStreamMessages messages(err);
    return fade::FadeColors(static_cast<std::int16_t>(c.size()), c, text, wavy, events, messages);
}

}  // namespace

int RunFadeCommand(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    if (AsksForHelp(args)) {
        out << kFadeUsage;
        return kExitOk;
    }
    FadeOptions options;
    try {
        options = ParseFadeOptions(args);
    } catch (const UsageError& error) {
        err << "fader fade: " << error.what() << "\n\n" << kFadeUsage;
        return kExitUsage;
    }

    const std::string overflow =
        "is longer than " + std::to_string(fade::kMaxTextLength) + " characters";
    return ConvertTextOrLines(options.text, in, out, err, "fade", overflow,
                              [&](std::string_view text) { return Fade(options, text, err); });
}

}  // namespace cli
