#include "app/cli/show_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

namespace cli {
namespace {

struct ShowRun {
    int status;
    std::string out;
    std::string err;
};

ShowRun Show(std::vector<std::string> args, const std::string& input, ShowOutput output) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunShowCommand(args, in, out, err, output);
    return {status, out.str(), err.str()};
}

TEST(ShowCommand, PrintsThePlainCharactersWhereThereIsNoTerminal) {
    const struct {
        std::vector<std::string> args;
        const char* input;
        const char* out;
    } cases[] = {
        {{"<Font Color=#000000>h<Font Color=#0000FF><b>i"}, "", "hi\n"},
        {{}, "<u>a</u>\r\nb<i>c\n<>\n", "a\nbc\n\n"},
        {{"--", "-<b>x"}, "", "-x\n"},
        // Line breaks as the renderer makes them; a line feed is a character.
        {{"a\rb+chr13+c\r\rd"}, "", "a\nb\nc\n\nd\n"},
        {{"a\r\nb"}, "", "a\n\nb\n"},
        {{"\x1b[2Jx"}, "", "\x1b[2Jx\n"},
    };
    for (const auto& c : cases) {
        const ShowRun run = Show(c.args, c.input, ShowOutput::kPlain);
        EXPECT_EQ(run.status, kExitOk);
        EXPECT_EQ(run.out, c.out) << (c.args.empty() ? c.input : c.args.back());
    }
}

TEST(ShowCommand, ColorsEachCharacterOnAColorTerminal) {
    const ShowRun run =
        Show({"<Font Color=#FF8000>a<b><i>b</i>c<u><s>\rd"}, "", ShowOutput::kColorTerminal);
    EXPECT_EQ(run.out,
              "\x1b[0;38;2;255;128;0ma"
              "\x1b[0;1;3;38;2;255;128;0mb"
              "\x1b[0;1;38;2;255;128;0mc\x1b[0m\n"
              "\x1b[0;1;4;9;38;2;255;128;0md\x1b[0m\n");
    // Text before the first color tag is black; a color stays set until it changes.
    EXPECT_EQ(Show({"ab"}, "", ShowOutput::kColorTerminal).out, "\x1b[0;38;2;0;0;0mab\x1b[0m\n");
}

TEST(ShowCommand, ShowsControlCharactersAsSymbolsOnATerminal) {
    for (const ShowOutput output : {ShowOutput::kTerminal, ShowOutput::kColorTerminal}) {
        const ShowRun run = Show({"\x1b[2J\t\x7f\xC2\x85\xFF"}, "", output);
        const std::string expected = "␛[2J␉␡\xEF\xBF\xBD\xEF\xBF\xBD";
        EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
        if (output == ShowOutput::kTerminal) {
            EXPECT_EQ(run.out, expected + "\n");
        }
    }
}

TEST(ShowCommand, RejectsUnknownOptionsAndSecondTexts) {
    for (const auto& args :
         {std::vector<std::string>{"--colors"}, std::vector<std::string>{"a", "b"}}) {
        const ShowRun run = Show(args, "", ShowOutput::kPlain);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: fader show"), std::string::npos);
    }
    const ShowRun help = Show({"--help"}, "", ShowOutput::kPlain);
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_NE(help.out.find("usage: fader show"), std::string::npos);
}

TEST(ShowCommand, IsACommandOfTheTool) {
    std::istringstream in("<b>x\n");
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args = {"show"};
    // A string stream is no terminal.
    EXPECT_EQ(RunCli(args, in, out, err), kExitOk);
    EXPECT_EQ(out.str(), "x\n");
}

}  // namespace
}  // namespace cli
