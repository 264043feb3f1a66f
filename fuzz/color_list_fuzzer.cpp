// The color list of `fader fade`, parsed alone and as the command reads it:
// a list either parses into colors or is refused with a message, and the
// command fades with two to ten colors or ends with its usage error.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "fade/color_list.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    const std::string list(reinterpret_cast<const char*>(data), size);

    std::size_t colors = 0;
    try {
        colors = fade::ParseColorList(list).size();
        Require(colors == static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1);
    } catch (const std::invalid_argument& error) {
        Require(*error.what() != '\0');
    }

    const std::vector<std::string> args = {"fade", "--colors", list, "--", "text"};
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunCli(args, in, out, err);
    if (colors >= 2 && colors <= 10) {
        Require(status == cli::kExitOk && err.str().empty() && !out.str().empty());
    } else {
        Require(status == cli::kExitUsage && out.str().empty() && !err.str().empty());
    }
    return 0;
}
