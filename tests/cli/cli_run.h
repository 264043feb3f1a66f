#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

namespace cli {

// One run of the command-line tool, with its exit status and both outputs.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun Fader(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace cli
