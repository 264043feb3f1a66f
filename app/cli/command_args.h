#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A mistake in a command's arguments: reported with the command's usage.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// An option a command takes: a flag ("--wavy"), or one followed by its value
// ("--colors LIST" or "--colors=LIST").
struct OptionSpec {
    std::string_view name;
    std::string_view value;  // what the value is, as a message names it; empty for a flag
};

// A command's arguments, read.
struct CommandArgs {
    bool help = false;
    // The options given, in order, each with its value ("" for a flag).
    std::vector<std::pair<std::string_view, std::string>> options;
    // The other arguments, in order.
    std::vector<std::string> operands;
};

// Reads a command's arguments. "--help" or "-h" where an option may stand
// asks for help, whatever else is wrong; "--" ends the options, so later
// arguments may begin with "-"; the value of an option is never read as an
// option. Throws UsageError for an unknown option, an option without its
// value, or more than `maxOperands` operands, the last being the text, which
// must come as one argument.
CommandArgs ReadCommandArgs(std::span<const std::string> args, std::span<const OptionSpec> options,
                            std::size_t maxOperands);

}  // namespace cli
