#include "app/cli/cli.h"

#include <array>
#include <cerrno>
#include <new>
#include <string_view>
#include <system_error>

#include "app/cli/command_io.h"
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
    "(or -V) for the version.\n";

struct Command {
    std::string_view name;
    void (*run)(std::span<const std::string> args, std::istream& in, std::ostream& out);
};

constexpr std::array<Command, 3> kCommands = {{
    {"fade", RunFadeCommand},
    {"effect", RunEffectCommand},
    {"show", [](std::span<const std::string> args, std::istream& in,
                std::ostream& out) { RunShowCommand(args, in, out, DetectShowOutput(out)); }},
}};

// The command that the first argument names, if any.
const Command* FindCommand(std::span<const std::string> args) {
    if (args.empty()) {
        return nullptr;
    }
    for (const Command& command : kCommands) {
        if (command.name == args[0]) {
            return &command;
        }
    }
    return nullptr;
}

// Runs what the arguments ask for: a command, the help or the version.
void RunArgs(std::span<const std::string> args, std::istream& in, std::ostream& out) {
    if (const Command* command = FindCommand(args)) {
        command->run(args.subspan(1), in, out);
    } else if (args.empty()) {
        throw UsageError("name a command: fade, effect or show");
    } else if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        WriteOut(out, kUsage);
    } else if (args[0] == "--version" || args[0] == "-V") {
        WriteOut(out, "fader " FADER_VERSION "\n");
    } else {
        throw UsageError("unknown command '" + args[0] + "'");
    }
}

// The reason a read failed, as the system words it where it gave one.
std::string ReadFailure(const std::ios_base::failure& failure) {
    const std::error_category& category = failure.code().category();
    if (category == std::generic_category() || category == std::system_category()) {
        return "read error: " + failure.code().message();
    }
    return "read error";
}

}  // namespace

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out,
           std::ostream& err) {
    // Messages name the command when there is one.
    const Command* command = FindCommand(args);
    const std::string name = command != nullptr ? "fader " + std::string(command->name) : "fader";
    try {
        RunArgs(args, in, out);
        FlushOut(out);
        return kExitOk;
    } catch (const UsageError& error) {
        err << name << ": " << error.what() << "\nTry '" << name << " --help'.\n";
        return kExitUsage;
    } catch (const RefusedText& error) {
        err << name << ": " << error.what() << '\n';
        return kExitUsage;
    } catch (const WriteError& error) {
        // A reader that has gone (`fader ... | head`) wants no more output,
        // and no message either.
        if (error.error() != EPIPE) {
            err << name << ": write error: " << error.what() << '\n';
        }
        return kExitFailure;
    } catch (const std::ios_base::failure& failure) {
        err << name << ": " << ReadFailure(failure) << '\n';
        return kExitFailure;
    } catch (const std::bad_alloc&) {
        err << name << ": out of memory\n";
        return kExitFailure;
    }
}

}  // namespace cli
