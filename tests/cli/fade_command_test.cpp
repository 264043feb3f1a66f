#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace cli {
namespace {

// Every worked example of the fade engine, through the command line.
TEST(FaderFade, ReproducesTheEngineExamples) {
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"--colors", "&H0000FF,&HFF0000", "x"}, "<Font Color=#0000FF>x"},
        {{"--colors", "&H000000,&H0000FF", "abcd"},
         "<Font Color=#400000>a<Font Color=#800000>b<Font Color=#BF0000>c<Font Color=#FF0000>d"},
        {{"--colors", "&H000000,&H0000FF", "--wavy", "abcd"},
         "<Font Color=#400000><sup>a<Font Color=#800000></sup>b<Font Color=#BF0000><sub>c<Font "
         "Color=#FF0000></sub>d"},
        {{"--colors", "&H000000,&H000001", "ab"}, "<Font Color=#000000>a<Font Color=#010000>b"},
        {{"--colors", "#000000,#FF0000", "a<b"},
         "<Font Color=#550000>a<Font Color=#AA0000><<Font Color=#FF0000>b"},
        {{"--colors", "&HFF0000,&H000000", "abc"},
         "<Font Color=#0000AA>a<Font Color=#000055>b<Font Color=#000000>c"},
        {{"--colors", "&H0000FF,&H00FF00,&HFF0000", "--wavy", "a"}, "<Font Color=#0000FF><sup>a"},
        {{"--colors", "&H0000FF,&H00FF00,&HFF0000", "ab"},
         "<Font Color=#00FF00>a<Font Color=#0000FF>b"},
        {{"--colors", "&H0000FF,&H00FF00,&HFF0000", "--wavy", "abcde"},
         "<Font Color=#808000><sup>a<Font Color=#00FF00></sup>b<Font Color=#00AA55><sub>c<Font "
         "Color=#0055AA></sub>d<Font Color=#0000FF><sup>e"},
        {{"--colors", "#FF0000,#00FF00,#0000FF", "abcdefg"},
         "<Font Color=#BF4000>a<Font Color=#808000>b<Font Color=#40BF00>c<Font "
         "Color=#00FF00>d<Font Color=#00AA55>e<Font Color=#0055AA>f<Font Color=#0000FF>g"},
        {{"--colors", "&H000000,&H0000FF,&H000000", "abcdef"},
         "<Font Color=#550000>a<Font Color=#AA0000>b<Font Color=#FF0000>c<Font "
         "Color=#AA0000>d<Font Color=#550000>e<Font Color=#000000>f"},
        {{"--colors", "&H000000,&H0000FF,&H00FF00,&HFF0000", "abc"},
         "<Font Color=#FF0000>a<Font Color=#00FF00>b<Font Color=#0000FF>c"},
        {{"--colors", "&H000000,&H0000FF,&H00FF00,&HFF0000", "abcd"},
         "<Font Color=#800000>a<Font Color=#FF0000>b<Font Color=#00FF00>c<Font "
         "Color=#0000FF>d"},
        {{"--colors", "&H000000,&H0000FF,&H00FF00,&HFF0000", "--wavy", "abcdefg"},
         "<Font Color=#550000><sup>a<Font Color=#AA0000></sup>b<Font Color=#FF0000><sub>c<Font "
         "Color=#808000></sub>d<Font Color=#00FF00><sup>e<Font Color=#008080></sup>f<Font "
         "Color=#0000FF><sub>g"},
        {{"--any", "--colors", "&H000000,&H0000FF", "abcd"},
         "<Font Color=#400000>a<Font Color=#800000>b<Font Color=#BF0000>c<Font Color=#FF0000>d"},
        {{"--any", "--colors", "&H0000FF,&H00FF00,&HFF0000", "abcde"},
         "<Font Color=#AA5500>a<Font Color=#55AA00>b<Font Color=#00FF00>c<Font "
         "Color=#008080>d<Font Color=#0000FF>e"},
        {{"--colors", "&H000000,&H0000FF,&H00FF00,&HFF0000,&HFFFFFF", "--wavy", "abcdefgh"},
         "<Font Color=#800000><sup>a<Font Color=#FF0000></sup>b<Font Color=#808000><sub>c<Font "
         "Color=#00FF00></sub>d<Font Color=#008080><sup>e<Font Color=#0000FF></sup>f<Font "
         "Color=#8080FF><sub>g<Font Color=#FFFFFF></sub>h"},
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

TEST(FaderFade, TextMayHoldLineBreaksAndStartWithADash) {
    const CliRun run = Fader({"fade", "--colors", "#000000,#000000", "--", "-\n"});
    EXPECT_EQ(run.out, "<Font Color=#000000>-<Font Color=#000000>\n\n");
}

TEST(FaderFade, BadInputExitsWithTwoAndNoPartialOutput) {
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
