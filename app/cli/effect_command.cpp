#include "app/cli/effect_command.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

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
    "          (\"Bob\" becomes \"ßõb\", \"w\" becomes \"vv\")\n"
    "  slang   makes 29 fixed substitutions in order, ignoring case (\"you are\"\n"
    "          becomes \"jo0 be\"); every remaining \"l\" becomes \"i\"\n"
    "  flip    writes every blank-separated word as its last, its first, then\n"
    "          its middle characters backwards, followed by a blank\n"
    "          (\"hello world\" becomes \"ohlle dwlro \")\n"
    "  nested  wraps the characters in blue <FONT COLOR=\"#0000FF\"> tags and\n"
    "          nested <pre><html> pairs, repeating every three characters\n"
    "  count   prints the number of words: one plus every blank, double quote\n"
    "          or line feed followed by an English letter\n"
    "  --      end of options: TEXT may begin with '-'\n"
    "\n"
    "Input and output are UTF-8; each ill-formed sequence of the input is read\n"
    "as U+FFFD, the replacement character.\n"
    "Exit status: 0 on success, 1 when the input cannot be read or the output\n"
    "cannot be written, 2 for an unknown effect, a line with more than 32767\n"
    "words to count or any other usage error.\n"
    "\n"
    "example: fader effect slang 'what do you have'\n";

// Appends the effect of a line to the output.
using Effect = std::function<void(std::string& out, std::string_view line)>;

template <std::string (*apply)(std::string_view)>
Effect Append() {
    return [](std::string& out, std::string_view line) { out += apply(line); };
}

Effect AppendCount() {
    return [](std::string& out, std::string_view line) {
        out += std::to_string(effects::CountWords(line));
    };
}

// One converter for all the lines, which learns their words.
Effect AppendSlang() {
    return [converter = std::make_shared<effects::SlangConverter>()](
               std::string& out, std::string_view line) { converter->Append(out, line); };
}

struct NamedEffect {
    std::string_view name;
    Effect (*make)();
};

constexpr std::array<NamedEffect, 5> kEffects = {{
    {"accent", Append<effects::AccentLetters>},
    {"slang", AppendSlang},
    {"flip", Append<effects::FlipWordLetters>},
    {"nested", Append<effects::NestedPreText>},
    {"count", AppendCount},
}};

}  // namespace

void RunEffectCommand(std::span<const std::string> args, std::istream& in, std::ostream& out) {
    RunCommand(kEffectUsage, args, {}, 2, out, [&](const auto& read) {
        if (read.operands.empty()) {
            throw UsageError("name the effect to apply");
        }
        const std::string& name = read.operands[0];
        const auto found = std::find_if(kEffects.begin(), kEffects.end(),
                                        [&name](const NamedEffect& e) { return e.name == name; });
        if (found == kEffects.end()) {
            throw UsageError("unknown effect '" + name + "'");
        }
        const std::optional<std::string> text =
            read.operands.size() > 1 ? std::optional(read.operands[1]) : std::nullopt;
        ConvertTextOrLines(text, in, out, kAnyLineLength, "has more than 32767 words",
                           [apply = found->make()](std::string_view line, std::string& output) {
                               apply(output, line);
                           });
    });
}

}  // namespace cli
