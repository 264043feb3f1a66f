#include "app/cli/command_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "app/cli/well_formed.h"

namespace cli {

namespace {

// Input is read, and output written, this many bytes at a time.
constexpr std::size_t kBlockSize = 1 << 16;

}  // namespace

WriteError::WriteError(int error)
    : std::runtime_error(error != 0 ? std::strerror(error) : "the output failed"), error_(error) {}

// errno is cleared first, so that a failure tells its own reason, not an
// earlier one.
void WriteOut(std::ostream& out, std::string_view text) {
    errno = 0;
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw WriteError(errno);
    }
}

void FlushOut(std::ostream& out) {
    errno = 0;
    if (!out.flush()) {
        throw WriteError(errno);
    }
}

void RunCommand(std::string_view usage, std::span<const std::string> args,
                std::span<const OptionSpec> options, std::size_t maxOperands, std::ostream& out,
                const std::function<void(const CommandArgs&)>& run) {
    const CommandArgs read = ReadCommandArgs(args, options, maxOperands);
    if (read.help) {
        WriteOut(out, usage);
        return;
    }
    run(read);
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
            if (line.size() > maxLineBytes_) {
                throw std::overflow_error("the line is too long");
            }
            return line;
        }
        if (ended_) {
            return std::nullopt;
        }
        // The line so far, less a '\r' that may yet be its ending, is already
        // too long: it is refused before more of it is held.
        const std::size_t held = end_ - begin_ - (end_ > begin_ && data[end_ - 1] == '\r');
        if (held > maxLineBytes_) {
            throw std::overflow_error("the line is too long");
        }
        searched = end_;
        if (in_.rdbuf()->in_avail() <= 0) {
            beforeWaiting_();
            if (in_.peek() == std::istream::traits_type::eof()) {
                // A stream that throws no exceptions tells a failed read by
                // its state alone.
                if (in_.bad()) {
                    throw std::ios_base::failure("read error");
                }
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
        if (in_.bad()) {
            throw std::ios_base::failure("read error");
        }
        end_ += static_cast<std::size_t>(got);
    }
}

void ConvertTextOrLines(const std::optional<std::string>& text, std::istream& in, std::ostream& out,
                        std::size_t maxLineBytes, std::string_view overflow,
                        const Conversion& convert) {
    std::string output;
    const auto writeOutput = [&] {
        WriteOut(out, output);
        output.clear();
    };
    // Line 0 is the text given as an argument. What was converted before it
    // goes out ahead of the message.
    const auto refuse = [&](std::size_t lineNumber) {
        writeOutput();
        FlushOut(out);
        throw RefusedText((lineNumber == 0 ? "the text" : "line " + std::to_string(lineNumber)) +
                          ' ' + std::string(overflow));
    };
    std::string replaced;  // a line with its ill-formed UTF-8 replaced
    // A line that cannot be converted leaves nothing of itself in the output.
    const auto convertLine = [&](std::string_view line, std::size_t lineNumber) {
        const std::size_t before = output.size();
        try {
            convert(WellFormed(line, replaced), output);
        } catch (const std::overflow_error&) {
            output.resize(before);
            refuse(lineNumber);
        }
        output += '\n';
        if (output.size() >= kBlockSize) {
            writeOutput();
        }
    };

    if (text) {
        convertLine(*text, 0);
        writeOutput();
        return;
    }
    InputLines lines(in, maxLineBytes, [&] {
        writeOutput();
        FlushOut(out);
    });
    for (std::size_t lineNumber = 1;; ++lineNumber) {
        std::optional<std::string_view> line;
        try {
            line = lines.Next();
        } catch (const std::overflow_error&) {
            refuse(lineNumber);
        }
        if (!line) {
            writeOutput();
            return;
        }
        convertLine(*line, lineNumber);
    }
}

}  // namespace cli
