#include "app/cli/command_io.h"

#include "app/cli/cli.h"

namespace cli {

bool AsksForHelp(std::span<const std::string> args) {
    for (const auto& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

int ConvertTextOrLines(const std::optional<std::string>& text, std::istream& in, std::ostream& out,
                       std::ostream& err, std::string_view command, std::string_view overflow,
                       const std::function<std::string(std::string_view)>& convert) {
    if (text) {
        try {
            out << convert(*text) << '\n';
        } catch (const std::overflow_error&) {
            err << "fader " << command << ": the text " << overflow << '\n';
            return kExitUsage;
        }
        return kExitOk;
    }

    std::size_t lineNumber = 0;
    const bool allConverted = ForEachInputLine(in, [&](const std::string& line) {
        ++lineNumber;
        try {
            out << convert(line) << '\n';
        } catch (const std::overflow_error&) {
            err << "fader " << command << ": line " << lineNumber << ' ' << overflow << '\n';
            return false;
        }
        return true;
    });
    return allConverted ? kExitOk : kExitUsage;
}

}  // namespace cli
