#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace cli {
namespace {

// The worked examples of the fades run through the command line in
// fade_examples_test.cpp; these add the other ways of writing colors and options.
TEST(FaderFade, ReadsBothColorNotationsAndEveryOptionForm) {
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"--colors", "#000000,#FF0000", "a<b"},
         "<Font Color=#550000>a<Font Color=#AA0000><<Font Color=#FF0000>b"},
        {{"--any", "--colors", "&h0000ff,&H00ff00,#0000fF", "abcde"},
         "<Font Color=#AA5500>a<Font Color=#55AA00>b<Font Color=#00FF00>c<Font "
         "Color=#008080>d<Font Color=#0000FF>e"},
        {{"--colors=#000000,#1D0000", "--any", "--", "--------------"},
         "<Font Color=#020000>-<Font Color=#040000>-<Font Color=#060000>-<Font "
         "Color=#080000>-<Font Color=#0A0000>-<Font Color=#0C0000>-<Font Color=#0E0000>-<Font "
         "Color=#110000>-<Font Color=#130000>-<Font Color=#150000>-<Font Color=#170000>-<Font "
         "Color=#190000>-<Font Color=#1B0000>-<Font Color=#1D0000>-"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"fade"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Fader(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(c.out) + "\n") << args.back();
        EXPECT_EQ(run.err, "");
    }
}

TEST(FaderFade, FadesEachLineOfStandardInput) {
    const CliRun run = Fader({"fade", "--colors", "#000000,#FF0000"}, "ab\r\n\nx");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "<Font Color=#800000>a<Font Color=#FF0000>b\n\n<Font Color=#FF0000>x\n");
}

// Each ill-formed sequence is one character, U+FFFD, in the text and in
// the lines of standard input.
TEST(FaderFade, ReadsIllFormedUtf8AsReplacementCharacters) {
    const std::string faded = "<Font Color=#808080>a<Font Color=#FFFFFF>\xEF\xBF\xBD\n";
    EXPECT_EQ(Fader({"fade", "--colors", "#000000,#FFFFFF", "a\xF0\x9F\x98"}).out, faded);
    EXPECT_EQ(Fader({"fade", "--colors", "#000000,#FFFFFF"}, "a\xE0\x80\n").out,
              "<Font Color=#555555>a<Font Color=#AAAAAA>\xEF\xBF\xBD<Font "
              "Color=#FFFFFF>\xEF\xBF\xBD\n");
}

TEST(FaderFade, TextMayHoldLineBreaksAndStartWithADash) {
    const CliRun run = Fader({"fade", "--colors", "#000000,#000000", "--", "-\n"});
    EXPECT_EQ(run.out, "<Font Color=#000000>-<Font Color=#000000>\n\n");
}

TEST(FaderFade, BadInputExitsWithTwoAfterTheLinesBeforeIt) {
    const std::string longLine(32768, 'x');
    const UsageErrorCase cases[] = {
        {{"fade", "hello"}, "", "--colors is required", ""},
        {{"fade", "--colors", "#00000G,#000000", "x"}, "", "'#00000G' is not a color", ""},
        {{"fade", "--colors", "red,#000000", "x"}, "", "'red' is not a color", ""},
        {{"fade", "--colors", "&H123456789,#000000", "x"}, "", "is not a color", ""},
        {{"fade", "--colors", "#000000,", "x"}, "", "'' is not a color", ""},
        {{"fade", "--colors", "#000000", "x"}, "", "two to ten colors, not 1", ""},
        {{"fade", "--colors",
          "#000000,#000000,#000000,#000000,#000000,#000000,#000000,#000000,"
          "#000000,#000000,#000000",
          "x"},
         "",
         "two to ten colors, not 11",
         ""},
        {{"fade", "--colours", "#000000,#000000", "x"}, "", "unknown option '--colours'", ""},
        {{"fade", "--colors"}, "", "--colors needs a list of colors", ""},
        // The value of an option is never read as an option.
        {{"fade", "--colors", "-h", "x"}, "", "'-h' is not a color", ""},
        {{"fade", "--colors", "#000000,#000000", "a", "b"}, "", "one too many", ""},
        {{"fade", "--colors", "#000000,#000000", longLine}, "", "longer than 32767", ""},
        // Standard input is faded line by line: the lines before the bad
        // one are out already.
        {{"fade", "--colors", "#000000,#000000,#000000"},
         "a\n" + longLine + "\nb\n",
         "line 2 is longer than 32767",
         "<Font Color=#000000>a\n"},
        {{"paint"}, "", "unknown command 'paint'", ""},
    };
    for (const auto& c : cases) {
        ExpectUsageError(c);
    }
}

TEST(FaderFade, HelpDocumentsTheCommand) {
    for (const auto& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"fade", "--help"},
          std::vector<std::string>{"fade", "--colors", "x", "-h"}}) {
        const CliRun run = Fader(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("fade"), std::string::npos);
        EXPECT_NE(run.out.find("usage:"), std::string::npos);
    }
}

}  // namespace
}  // namespace cli
