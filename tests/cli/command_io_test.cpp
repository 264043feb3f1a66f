#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/cli/cli_run.h"

namespace cli {
namespace {

const std::vector<std::string> kFade = {"fade", "--colors", "#000000,#FFFFFF"};

CliRun RunWith(std::istream& in, std::ostream& out) {
    std::ostringstream err;
    const int status = RunCli(kFade, in, out, err);
    return {status, "", err.str()};
}

// Input that never ends: the same text over and over, counting what is read.
class EndlessInput : public std::streambuf {
  public:
    explicit EndlessInput(const std::string& text) {
        while (block_.size() < 4096) {
            block_ += text;
        }
    }
    std::size_t read = 0;

  protected:
    int_type underflow() override {
        setg(block_.data(), block_.data(), block_.data() + block_.size());
        read += block_.size();
        return traits_type::to_int_type(block_[0]);
    }

  private:
    std::string block_;
};

TEST(CommandInput, RefusesATooLongLineWithoutHoldingIt) {
    EndlessInput endless("x");
    std::istream in(&endless);
    std::ostringstream out;
    const CliRun run = RunWith(in, out);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err, "fader fade: line 1 is longer than 32767 characters\n");
    // Four bytes a character at most, and a block read past them.
    EXPECT_LT(endless.read, 4 * 32767 + 2 * 65536);
}

// A line is certainly too long once it has more bytes than 32767 characters
// of four bytes take; a '\r' at the end of what has come may yet be the
// start of its "\r\n".
TEST(CommandInput, TakesTheLongestLinesOfFourByteCharacters) {
    std::string longest;
    for (int i = 0; i < 32767; ++i) {
        longest += "\xF0\x9F\x98\x80";
    }
    const struct {
        std::vector<std::string> pieces;
        int status;
    } cases[] = {
        {{longest + "\r", "\n"}, kExitOk},
        {{longest, "\n"}, kExitOk},
        {{longest + "x", "\n"}, kExitUsage},
        {{longest + "\r", "x\n"}, kExitUsage},
    };
    for (const auto& c : cases) {
        PiecedInput pieces(c.pieces);
        std::istream in(&pieces);
        std::ostringstream out;
        EXPECT_EQ(RunWith(in, out).status, c.status) << c.pieces[0].size() << ' ' << c.pieces[1];
    }
}

// A read that fails throws with the system's reason where the stream lets it
// (as the tool's own standard input does); otherwise the failed state tells.
TEST(CommandInput, ReportsAFailedRead) {
    class Unreadable : public std::streambuf {
      protected:
        int_type underflow() override {
            throw std::ios_base::failure("read", std::error_code(EISDIR, std::generic_category()));
        }
    };
    for (const bool throws : {true, false}) {
        Unreadable unreadable;
        std::istream in(&unreadable);
        if (throws) {
            in.exceptions(std::ios::badbit);
        }
        std::ostringstream out;
        const CliRun run = RunWith(in, out);
        EXPECT_EQ(run.status, kExitFailure);
        EXPECT_EQ(run.err,
                  throws ? "fader fade: read error: " + std::string(std::strerror(EISDIR)) + "\n"
                         : "fader fade: read error\n");
    }
}

// Output that fails stops the run at once: with the reason, or quietly when
// the reader has gone (a closed pipe).
TEST(CommandOutput, ReportsAFailedWriteAndStops) {
    class FailingOutput : public std::streambuf {
      public:
        explicit FailingOutput(int error) : error_(error) {}

      protected:
        std::streamsize xsputn(const char*, std::streamsize) override {
            errno = error_;
            return 0;
        }
        int_type overflow(int_type) override {
            errno = error_;
            return traits_type::eof();
        }

      private:
        int error_;
    };
    const struct {
        int error;
        std::string err;
    } cases[] = {
        {ENOSPC, "fader fade: write error: " + std::string(std::strerror(ENOSPC)) + "\n"},
        {0, "fader fade: write error: the output failed\n"},
        {EPIPE, ""},
    };
    for (const auto& c : cases) {
        EndlessInput endless("a line\n");
        std::istream in(&endless);
        FailingOutput failing(c.error);
        std::ostream out(&failing);
        const CliRun run = RunWith(in, out);
        EXPECT_EQ(run.status, kExitFailure);
        EXPECT_EQ(run.err, c.err);
    }
    // The help and the version are output too.
    for (const char* arg : {"--help", "-V"}) {
        std::istringstream in;
        FailingOutput failing(ENOSPC);
        std::ostream out(&failing);
        std::ostringstream err;
        const std::vector<std::string> args = {arg};
        EXPECT_EQ(RunCli(args, in, out, err), kExitFailure);
        EXPECT_EQ(err.str(), "fader: write error: " + std::string(std::strerror(ENOSPC)) + "\n");
    }
}

}  // namespace
}  // namespace cli
