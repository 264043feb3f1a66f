#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace cli {

// Exit statuses of the command-line tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;

// Runs the command-line tool on its arguments (without the program name).
int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace cli
