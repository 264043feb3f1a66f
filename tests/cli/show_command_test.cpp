#include "app/cli/show_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "tests/cli/cli_run.h"

namespace cli {
namespace {

// What `fader show` writes to the given kind of output.
std::string Show(std::vector<std::string> args, const std::string& input, ShowOutput output) {
    std::istringstream in(input);
    std::ostringstream out;
    RunShowCommand(args, in, out, output);
    return out.str();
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
        EXPECT_EQ(Show(c.args, c.input, ShowOutput::kPlain), c.out)
            << (c.args.empty() ? c.input : c.args.back());
    }
}

// Every character on white, as in the chat room.
#define ON_WHITE ";48;2;255;255;255m"

TEST(ShowCommand, ColorsEachCharacterOnWhiteOnAColorTerminal) {
    EXPECT_EQ(Show({"<Font Color=#FF8000>a<b><i>b</i>c<u><s>\rd"}, "", ShowOutput::kColorTerminal),
              "\x1b[0;38;2;255;128;0" ON_WHITE
              "a"
              "\x1b[0;1;3;38;2;255;128;0" ON_WHITE
              "b"
              "\x1b[0;1;38;2;255;128;0" ON_WHITE
              "c\x1b[0m\n"
              "\x1b[0;1;4;9;38;2;255;128;0" ON_WHITE "d\x1b[0m\n");
    // Text before the first color tag is black; a color stays set until it changes.
    EXPECT_EQ(Show({"ab"}, "", ShowOutput::kColorTerminal),
              "\x1b[0;38;2;0;0;0" ON_WHITE "ab\x1b[0m\n");
}

#undef ON_WHITE

TEST(ShowCommand, ShowsControlCharactersAsSymbolsOnATerminal) {
    for (const ShowOutput output : {ShowOutput::kTerminal, ShowOutput::kColorTerminal}) {
        const std::string shown = Show({"\x1b[2J\t\x7f\xC2\x85\xFF"}, "", output);
        const std::string expected = "␛[2J␉␡\xEF\xBF\xBD\xEF\xBF\xBD";
        EXPECT_NE(shown.find(expected), std::string::npos) << shown;
        if (output == ShowOutput::kTerminal) {
            EXPECT_EQ(shown, expected + "\n");
        }
    }
}

TEST(ShowCommand, RejectsUnknownOptionsAndSecondTexts) {
    const UsageErrorCase cases[] = {
        {{"show", "--colors"}, "", "fader show: unknown option '--colors'", ""},
        {{"show", "a", "b"}, "", "fader show: give the text as one argument", ""},
    };
    for (const auto& c : cases) {
        ExpectUsageError(c);
    }
}

TEST(ShowCommand, HelpGivesTheExitStatus) {
    const CliRun help = Fader({"show", "--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_TRUE(help.out.starts_with("usage: fader show")) << help.out;
    EXPECT_NE(help.out.find("Exit status: 0 on success, 1 when"), std::string::npos);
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
