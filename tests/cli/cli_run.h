#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <streambuf>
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

// Input handed out in the given pieces, as a pipe or a person typing might;
// `onWait` is called whenever the reader waits for the next piece.
class PiecedInput : public std::streambuf {
  public:
    explicit PiecedInput(
        std::vector<std::string> pieces, std::function<void()> onWait = [] {})
        : pieces_(std::move(pieces)), onWait_(std::move(onWait)) {}

  protected:
    int_type underflow() override {
        onWait_();
        if (next_ == pieces_.size()) {
            return traits_type::eof();
        }
        std::string& piece = pieces_[next_++];
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

  private:
    std::vector<std::string> pieces_;
    std::function<void()> onWait_;
    std::size_t next_ = 0;
};

// A run that must end as a usage error or with text refused: exit status 2,
// `message` within the first line of the error output, and `out` as all that
// was written before the error.
struct UsageErrorCase {
    std::vector<std::string> args;
    std::string input;
    const char* message;
    const char* out;
};

inline void ExpectUsageError(const UsageErrorCase& c) {
    const CliRun run = Fader(c.args, c.input);
    EXPECT_EQ(run.status, 2) << c.message;
    const std::string firstLine = run.err.substr(0, run.err.find('\n'));
    EXPECT_NE(firstLine.find(c.message), std::string::npos) << run.err;
    // The message stays on screen: at most a line pointing to the help
    // follows it, never the help itself.
    const std::string rest = run.err.substr(firstLine.size());
    EXPECT_TRUE(rest == "\n" || (rest.starts_with("\nTry 'fader") && rest.ends_with(" --help'.\n")))
        << run.err;
    EXPECT_EQ(run.out, c.out) << c.message;
}

}  // namespace cli
