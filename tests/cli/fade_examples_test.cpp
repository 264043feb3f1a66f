#include "tests/fade/fade_examples.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"

namespace cli {
namespace {

using fade::examples::Fade;

// The options that make `fader fade` take the example's fade: the color
// count picks the two-, three- or four-color fade, --any the general one.
std::vector<std::string> ArgsOf(const fade::examples::FadeExample& e) {
    std::string colors;
    for (const fade::ColorValue color : e.colors) {
        char value[16];
        std::snprintf(value, sizeof value, "&H%06X", static_cast<unsigned>(color));
        colors += (colors.empty() ? "" : ",") + std::string(value);
    }
    std::vector<std::string> args = {"fade", "--colors", colors};
    if (e.wavy) {
        args.push_back("--wavy");
    }
    if (e.fade == Fade::kGeneral && e.colors.size() <= 4) {
        args.push_back("--any");
    }
    args.push_back("--");
    args.emplace_back(e.text);
    return args;
}

TEST(FaderFade, GivesEveryFadeExample) {
    for (const auto& example : fade::examples::FadeExamples()) {
        const std::vector<std::string> args = ArgsOf(example);
        const CliRun run = Fader(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(example.html) + "\n") << args[2] << ' ' << args.back();
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
}  // namespace cli
