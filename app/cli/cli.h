#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace cli {

// Exit statuses of the command-line tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the input could not be read, or the output written
inline constexpr int kExitUsage = 2;    // a usage error, or text a command refuses

// Runs the command-line tool on its arguments (without the program name).
// Errors go to `err` as one line "fader[ COMMAND]: what is wrong"; a usage
// error adds a line pointing to the help. Output to a closed pipe stops the
// run without a word.
int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace cli
