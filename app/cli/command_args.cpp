#include "app/cli/command_args.h"

#include <algorithm>
#include <optional>

namespace cli {

CommandArgs ReadCommandArgs(std::span<const std::string> args, std::span<const OptionSpec> options,
                            std::size_t maxOperands) {
    CommandArgs read;
    // The first mistake waits until the end: a later "--help" still wins.
    std::optional<UsageError> mistake;
    const auto note = [&mistake](std::string message) {
        if (!mistake) {
            mistake.emplace(message);
        }
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (read.operands.size() == maxOperands) {
                note("give the text as one argument (quote it): '" + arg + "' is one too many");
            } else {
                read.operands.push_back(arg);
            }
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            read.help = true;
            return read;
        }
        const std::string_view name = std::string_view(arg).substr(0, arg.find('='));
        const auto spec = std::find_if(options.begin(), options.end(),
                                       [name](const OptionSpec& o) { return o.name == name; });
        const bool takesValue = spec != options.end() && !spec->value.empty();
        if (spec == options.end() || (!takesValue && name.size() != arg.size())) {
            note("unknown option '" + arg + "'");
        } else if (!takesValue) {
            read.options.emplace_back(spec->name, "");
        } else if (name.size() != arg.size()) {
            read.options.emplace_back(spec->name, arg.substr(name.size() + 1));
        } else if (i + 1 < args.size()) {
            read.options.emplace_back(spec->name, args[++i]);
        } else {
            note(std::string(name) + " needs " + std::string(spec->value));
        }
    }
    if (mistake) {
        throw *mistake;
    }
    return read;
}

}  // namespace cli
