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

// Reads standard input line by line and hands each line, without its line
// ending ("\n" or "\r\n"), to `eachLine`; a last line without a newline
// counts. Stops at the first line for which `eachLine` returns false.
template <typename EachLine>
bool ForEachInputLine(std::istream& in, EachLine eachLine) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!eachLine(line)) {
            return false;
        }
    }
    return true;
}

}  // namespace cli
