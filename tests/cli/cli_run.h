#pragma once

#include <gtest/gtest.h>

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

// A run that must end as a usage error: exit status 2, `message` within the
// error output, and `out` as all that was written before the error.
struct UsageErrorCase {
    std::vector<std::string> args;
    std::string input;
    const char* message;
    const char* out;
};

inline void ExpectUsageError(const UsageErrorCase& c) {
    const CliRun run = Fader(c.args, c.input);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, c.out) << c.message;
}

}  // namespace cli
