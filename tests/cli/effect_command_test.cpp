#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace cli {
namespace {

TEST(FaderEffect, AppliesTheNamedEffectToTheText) {
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"accent", "Bob"}, "ßõb"},
        {{"slang", "You are"}, "jo0 be"},
        {{"flip", "hello world"}, "ohlle dwlro "},
        {{"nested", "a"},
         "<FONT COLOR=\"#0000FF\"><pre><html><pre><html><pre><html>a</html></pre></html></pre>"
         "</html></pre><FONT COLOR=\"#0000FF\"><FONT COLOR=\"#0000FF\"><pre><html></html></pre>"},
        {{"count", "hello \"big\"\nworld"}, "3"},
        {{"flip", "--", "--help"}, "p-leh- "},  // after "--" a dash starts the text
        {{"--", "count", "-x y"}, "2"},
        {{"accent", ""}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"effect"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Fader(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(c.out) + "\n") << c.args.front();
        EXPECT_EQ(run.err, "");
    }
}

TEST(FaderEffect, AppliesTheEffectToEachInputLine) {
    EXPECT_EQ(Fader({"effect", "count"}, "a b\r\n\nx y z").out, "2\n1\n3\n");
    EXPECT_EQ(Fader({"effect", "slang"}, "hello\nyour\n").out, "heiio\njo0r\n");
}

// Input is read, and output written, in blocks of many lines: lines that
// cross a block's end, and one longer than a block, come through whole, and
// the output goes out in few writes.
TEST(FaderEffect, ReadsAndWritesInBlocks) {
    class CountingBuffer : public std::stringbuf {
      public:
        int writes = 0;

      protected:
        std::streamsize xsputn(const char* s, std::streamsize n) override {
            ++writes;
            return std::stringbuf::xsputn(s, n);
        }
    };
    std::string input;
    std::string expected;
    for (int words = 1; words <= 600; ++words) {
        for (int i = 0; i < words; ++i) {
            input += i == 0 ? "a" : " a";
        }
        input += words % 2 == 0 ? "\r\n" : "\n";
        expected += std::to_string(words) + "\n";
    }
    input += std::string(100000, 'x');
    expected += "1\n";

    std::istringstream in(input);
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    const std::vector<std::string> args = {"effect", "count"};
    EXPECT_EQ(RunCli(args, in, out, err), kExitOk);
    EXPECT_EQ(buffer.str(), expected);
    // One write when the input runs dry, one for the last line, which only
    // ends with the input: never one per line.
    EXPECT_EQ(buffer.writes, 2);
}

// Lines typed one by one are answered one by one: what is converted is
// written out before more input is waited for.
TEST(FaderEffect, WritesEachLineBeforeWaitingForTheNext) {
    std::ostringstream out;
    std::vector<std::string> outputSeen;  // the output at each wait for input
    PiecedInput typed({"a b\n", "c\n"}, [&] { outputSeen.push_back(out.str()); });
    std::istream in(&typed);
    std::ostringstream err;
    const std::vector<std::string> args = {"effect", "count"};
    EXPECT_EQ(RunCli(args, in, out, err), kExitOk);
    EXPECT_EQ(outputSeen, (std::vector<std::string>{"", "2\n", "2\n1\n"}));
}

TEST(FaderEffect, BadInputExitsWithTwo) {
    std::string tooManyWords = "a";
    for (int i = 0; i < 32767; ++i) {
        tooManyWords += " a";
    }
    const UsageErrorCase cases[] = {
        {{"effect"}, "", "name the effect", ""},
        {{"effect", "rot13", "x"}, "", "unknown effect 'rot13'", ""},
        {{"effect", "--upper", "x"}, "", "unknown option '--upper'", ""},
        {{"effect", "flip", "a", "b"}, "", "one too many", ""},
        {{"effect", "count", tooManyWords}, "", "more than 32767 words", ""},
        {{"effect", "count"},
         "a b\n" + tooManyWords + "\nc\n",
         "line 2 has more than 32767",
         "2\n"},
    };
    for (const auto& c : cases) {
        ExpectUsageError(c);
    }
}

TEST(FaderEffect, HelpDocumentsTheCommand) {
    for (const auto& args : {std::vector<std::string>{"effect", "--help"},
                             std::vector<std::string>{"effect", "flip", "-h"}}) {
        const CliRun run = Fader(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("usage: fader effect"), std::string::npos);
    }
    EXPECT_NE(Fader({"--help"}).out.find("effect"), std::string::npos);
}

}  // namespace
}  // namespace cli
