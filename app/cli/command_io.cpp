#include "app/cli/command_io.h"

#include <algorithm>
#include <cstring>
#include <new>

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
        const char* data = buffer_.get();
        // (Nothing is allocated before the first read.)
        const void* newline =
            searched < end_ ? std::memchr(data + searched, '\n', end_ - searched) : nullptr;
        if (newline != nullptr || (ended_ && begin_ < end_)) {
            const std::size_t end =
                newline != nullptr ? static_cast<const char*>(newline) - data : end_;
            std::string_view line(data + begin_, end - begin_);
            begin_ = std::min(end + 1, end_);
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            return line;
        }
        if (ended_) {
            return std::nullopt;
        }
        searched = end_;
        if (in_.rdbuf()->in_avail() <= 0) {
            beforeWaiting_();
            if (in_.peek() == std::istream::traits_type::eof()) {
                ended_ = true;
                continue;
            }
        }
        // A block is read behind what is there. The unread rest moves to the
        // front first when it is no longer than what was read before it, so
        // that short lines keep to the front of the buffer while a long line
        // is not moved again for every block; the room doubles as needed.
        if (begin_ > 0 && begin_ >= end_ - begin_) {
            std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
            end_ -= begin_;
            searched -= begin_;
            begin_ = 0;
        }
        if (room_ - end_ < kBlockSize) {
            room_ = std::max(2 * room_, end_ + kBlockSize);
            char* larger = static_cast<char*>(std::realloc(buffer_.get(), room_));
            if (larger == nullptr) {
                throw std::bad_alloc();
            }
            buffer_.release();
            buffer_.reset(larger);
        }
        const std::streamsize got =
            in_.readsome(buffer_.get() + end_, static_cast<std::streamsize>(kBlockSize));
        end_ += static_cast<std::size_t>(got);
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
