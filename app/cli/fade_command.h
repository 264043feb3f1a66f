#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace cli {

// fader fade --colors LIST [--wavy] [--any] [--] [TEXT]
// Throws for a usage error, text it refuses, and failed input or output
// (see RunCli).
void RunFadeCommand(std::span<const std::string> args, std::istream& in, std::ostream& out);

}  // namespace cli
