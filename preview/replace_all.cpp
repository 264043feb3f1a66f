#include "preview/replace_all.h"

#include <algorithm>

#include "core/utf8.h"

namespace preview {

namespace {

constexpr std::size_t kMaxLineLength = 32767;

// Characters as code points; a byte that is not well-formed UTF-8 gets a
// number above the Unicode range, so it survives the round trip.
constexpr char32_t kRawByte = 0x110000;

std::u32string Decode(std::string_view text) {
    std::u32string chars;
    chars.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); pos += core::CharSize(text, pos)) {
        const char32_t c = core::DecodeChar(text, pos);
        chars.push_back(
            c == core::kInvalidCodePoint ? kRawByte + static_cast<unsigned char>(text[pos]) : c);
    }
    return chars;
}

std::string Encode(std::u32string_view chars) {
    std::string text;
    text.reserve(chars.size());
    for (const char32_t c : chars) {
        if (c >= kRawByte) {
            text.push_back(static_cast<char>(c - kRawByte));
        } else {
            core::AppendCodePoint(text, c);
        }
    }
    return text;
}

// How many characters the text has once every occurrence in it is replaced
// once, left to right.
std::size_t LengthAfterOnePass(std::u32string_view text, std::u32string_view target,
                               std::size_t withLength) {
    std::size_t length = text.size();
    for (std::size_t at = text.find(target); at != text.npos;
         at = text.find(target, at + target.size())) {
        length = length - target.size() + withLength;
    }
    return length;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement,
                       platform::EventLoop& events) {
    // Every occurrence of the characters is one of the bytes too.
    if (find.empty() || text.find(find) == std::string_view::npos) {
        return std::string(text);
    }
    const std::u32string target = Decode(find);
    const std::u32string with = Decode(replacement);
    const bool rescan = with.find(target) == std::u32string::npos;

    // `done` holds no occurrence; `todo` holds the rest in reverse, so that
    // text can go back to the front of it cheaply.
    std::u32string done;
    std::u32string todo = Decode(text);
    // Searching again can go on without end only while the text grows ("aab"
    // with "ab" -> "bbaa" grows forever), so it stops once the text passes
    // the longer of a chat line (32,767 characters) and what one pass over
    // the text gives; the rest of the text then stays as it is. Otherwise it
    // ends by itself: a shorter replacement shortens the text each time, and
    // one of the same length moves the text the same way in alphabetical
    // order each time (the replaced characters are the first that change),
    // which can happen only finitely often.
    const std::size_t bound =
        std::max<std::size_t>(kMaxLineLength, LengthAfterOnePass(todo, target, with.size()));
    std::reverse(todo.begin(), todo.end());
    std::size_t floor = 0;  // no occurrence may begin before this in `done`
    while (!todo.empty()) {
        done.push_back(todo.back());
        todo.pop_back();
        if (done.size() < floor + target.size() || !done.ends_with(target)) {
            continue;
        }
        events.ProcessPendingEvents();
        done.resize(done.size() - target.size());
        if (rescan) {
            // The replacement and the characters before it that could form
            // an occurrence with it are read again.
            todo.append(with.rbegin(), with.rend());
            for (std::size_t n = std::min(target.size() - 1, done.size()); n > 0; --n) {
                todo.push_back(done.back());
                done.pop_back();
            }
            if (done.size() + todo.size() > bound) {
                break;
            }
        } else {
            done += with;
            floor = done.size();
        }
    }
    done.append(todo.rbegin(), todo.rend());
    return Encode(done);
}

}  // namespace preview
