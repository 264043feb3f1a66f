#include "app/cli/cli.h"

#include "app/cli/effect_command.h"
#include "app/cli/fade_command.h"
#include "app/cli/show_command.h"

namespace cli {

namespace {

constexpr const char* kUsage =
    "usage: fader <command> [options]\n"
    "\n"
    "Tidewell Fader on the command line: writes text as HTML in which every\n"
    "character carries its own <Font Color=#RRGGBB> tag, the colors running\n"
    "smoothly across the colors you choose.\n"
    "\n"
    "commands:\n"
    "  fade    fade text through two to ten colors\n"
    "  effect  apply a text effect: look-alike letters, slang, flipped words,\n"
    "          nested tags or a word count\n"
    "  show    show faded text in its colors in a terminal\n"
    "\n"
    "Run 'fader <command> --help' for the options of a command, 'fader --version'\n"
    "for the version.\n";

}  // namespace

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return kExitUsage;
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return kExitOk;
    }
    if (command == "--version") {
        out << "fader " << FADER_VERSION << '\n';
        return kExitOk;
    }
    if (command == "fade") {
        return RunFadeCommand(args.subspan(1), in, out, err);
    }
    if (command == "effect") {
        return RunEffectCommand(args.subspan(1), in, out, err);
    }
    if (command == "show") {
        return RunShowCommand(args.subspan(1), in, out, err, DetectShowOutput(out));
    }
    err << "fader: unknown command '" << command << "'\n\n" << kUsage;
    return kExitUsage;
}

}  // namespace cli
