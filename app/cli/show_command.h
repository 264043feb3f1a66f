#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace cli {

// How `fader show` writes what it draws.
enum class ShowOutput {
    kPlain,          // the characters as they are, for files and pipes
    kTerminal,       // the characters, control characters as visible symbols
    kColorTerminal,  // as kTerminal, in 24-bit color with bold, italic, ...
};

// What standard output is: a color terminal, a terminal with NO_COLOR set,
// or something else. Any stream but std::cout counts as plain.
ShowOutput DetectShowOutput(const std::ostream& out);

// fader show [--] [TEXT]
// Throws as RunFadeCommand does.
void RunShowCommand(std::span<const std::string> args, std::istream& in, std::ostream& out,
                    ShowOutput output);

}  // namespace cli
