#include "app/cli/effect_command.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/cli/cli.h"
#include "app/cli/command_io.h"
#include "effects/count_words.h"
#include "effects/flip_words.h"
#include "effects/look_alike.h"
#include "effects/nested_pre_text.h"
#include "effects/slang.h"

namespace cli {

namespace {

constexpr const char* kEffectUsage =
    "usage: fader effect accent|slang|flip|nested|count [--] [TEXT]\n"
    "\n"
    "Applies one text effect to TEXT, or to every line of standard input, one\n"
    "output line per line.\n"
    "\n"
    "  accent  replaces letters by accented or similar-looking characters\n"
    "  slang   rewrites words in chat slang (\"you are\" becomes \"jo0 be\")\n"
    "  flip    writes every word as its last, its first, then its middle\n"
    "          letters backwards; every word is followed by a blank\n"
    "  nested  wraps the characters in blue font tags and nested <pre><html>\n"
    "  count   prints the number of words\n"
    "  --      end of options: TEXT may begin with '-'\n"
    "\n"
    "Input and output are UTF-8.\n"
    "Exit status: 0 on success, 2 for an unknown effect, a line with more than\n"
    "32767 words to count or any other usage error.\n"
    "\n"
    "example: fader effect slang 'what do you have'\n";

using Effect = std::string (*)(std::string_view);

std::string Count(std::string_view text) {
    return std::to_string(effects::CountWords(text));
}

struct NamedEffect {
    std::string_view name;
    Effect apply;
};

constexpr std::array<NamedEffect, 5> kEffects = {{
    {"accent", effects::AccentLetters},
    {"slang", effects::ConvertToSlang},
    {"flip", effects::FlipWordLetters},
    {"nested", effects::NestedPreText},
    {"count", Count},
}};

struct EffectOptions {
    Effect effect = nullptr;
    std::optional<std::string> text;
};

EffectOptions ParseEffectOptions(std::span<const std::string> args) {
    EffectOptions options;
    bool optionsEnded = false;
    bool named = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg != "--") {
                throw UsageError("unknown option '" + arg + "'");
            }
            optionsEnded = true;
        } else if (!named) {
            const auto found = std::find_if(kEffects.begin(), kEffects.end(),
                                            [&arg](const NamedEffect& e) { return e.name == arg; });
            if (found == kEffects.end()) {
                throw UsageError("unknown effect '" + arg + "'");
            }
            options.effect = found->apply;
            named = true;
        } else if (!options.text) {
            options.text = arg;
        } else {
            throw UsageError("give the text as one argument (quote it): '" + arg +
                             "' is one too many");
        }
    }
    if (!named) {
        throw UsageError("name the effect to apply");
    }
    return options;
}

}  // namespace

int RunEffectCommand(std::span<const std::string> args, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    if (AsksForHelp(args)) {
        out << kEffectUsage;
        return kExitOk;
    }
    EffectOptions options;
    try {
        options = ParseEffectOptions(args);
    } catch (const UsageError& error) {
        err << "fader effect: " << error.what() << "\n\n" << kEffectUsage;
        return kExitUsage;
    }

    return ConvertTextOrLines(options.text, in, out, err, "effect", "has more than 32767 words",
                              options.effect);
}

}  // namespace cli
