#include "app/cli/command_io.h"

#include <cstring>

#include "app/cli/cli.h"

namespace cli {

namespace {

// Input is read, and output written, this many bytes at a time.
constexpr std::size_t kBlockSize = 1 << 16;

}  // namespace

int RunCommand(std::string_view name, std::string_view usage, std::span<const std::string> args,
               std::span<const OptionSpec> options, std::size_t maxOperands, std::ostream& out,
               std::ostream& err, const std::function<int(const CommandArgs&)>& run) {
    try {
        const CommandArgs read = ReadCommandArgs(args, options, maxOperands);
        if (read.help) {
            out << usage;
            return kExitOk;
        }
        return run(read);
    } catch (const UsageError& error) {
        err << "fader " << name << ": " << error.what() << "\n\n" << usage;
        return kExitUsage;
    }
}

std::optional<std::string_view> InputLines::Next() {
    std::size_t searched = begin_;
    while (true) {
        const char* data = buffer_.data();
        const void* newline = std::memchr(data + searched, '\n', buffer_.size() - searched);
        if (newline != nullptr || (ended_ && begin_ < buffer_.size())) {
            const std::size_t end =
                newline != nullptr ? static_cast<const char*>(newline) - data : buffer_.size();
            std::string_view line(data + begin_, end - begin_);
            begin_ = std::min(end + 1, buffer_.size());
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            return line;
        }
        if (ended_) {
            return std::nullopt;
        }
        // The unread rest moves to the front, and a block is read behind it.
        buffer_.erase(0, begin_);
        begin_ = 0;
        searched = buffer_.size();
        if (in_.rdbuf()->in_avail() <= 0) {
            beforeWaiting_();
            if (in_.peek() == std::istream::traits_type::eof()) {
                ended_ = true;
                continue;
            }
        }
        buffer_.resize(searched + kBlockSize);
        const std::streamsize got =
            in_.readsome(buffer_.data() + searched, static_cast<std::streamsize>(kBlockSize));
        buffer_.resize(searched + static_cast<std::size_t>(got));
    }
}

int ConvertTextOrLines(const std::optional<std::string>& text, std::istream& in, std::ostream& out,
                       std::ostream& err, std::string_view command, std::string_view overflow,
                       const Conversion& convert) {
    std::string output;
    const auto writeOutput = [&] {
        if (!output.empty()) {
            out.write(output.data(), static_cast<std::streamsize>(output.size()));
            output.clear();
        }
    };
    // A line that cannot be converted leaves nothing of itself in the output.
    const auto convertLine = [&](std::string_view line) {
        const std::size_t before = output.size();
        try {
            convert(line, output);
        } catch (const std::overflow_error&) {
            output.resize(before);
            writeOutput();
            return false;
        }
        output += '\n';
        if (output.size() >= kBlockSize) {
            writeOutput();
        }
        return true;
    };

    if (text) {
        if (!convertLine(*text)) {
            err << "fader " << command << ": the text " << overflow << '\n';
            return kExitUsage;
        }
        writeOutput();
        return kExitOk;
    }
    InputLines lines(in, writeOutput);
    std::size_t lineNumber = 0;
    while (const auto line = lines.Next()) {
        ++lineNumber;
        if (!convertLine(*line)) {
            err << "fader " << command << ": line " << lineNumber << ' ' << overflow << '\n';
            return kExitUsage;
        }
    }
    writeOutput();
    return kExitOk;
}

}  // namespace cli
