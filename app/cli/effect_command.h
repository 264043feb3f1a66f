#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace cli {

// fader effect accent|slang|flip|nested|count [--] [TEXT]
// Throws as RunFadeCommand does.
void RunEffectCommand(std::span<const std::string> args, std::istream& in, std::ostream& out);

}  // namespace cli
