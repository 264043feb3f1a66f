#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace cli {

// fader fade --colors LIST [--wavy] [--any] [--] [TEXT]
int RunFadeCommand(std::span<const std::string> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace cli
