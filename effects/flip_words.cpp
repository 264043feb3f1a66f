#include "effects/flip_words.h"

#include "core/utf8.h"

namespace effects {

namespace {

void AppendFlipped(std::string& out, std::string_view word) {
    const auto chars = core::SplitChars(word);
    if (chars.size() < 2) {
        out += word;
        return;
    }
    out += chars.back();
    out += chars.front();
    for (std::size_t i = chars.size() - 2; i >= 1; --i) {
        out += chars[i];
    }
}

}  // namespace

std::string FlipWordLetters(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 1);
    // Only the blank separates words: tabs, line breaks and punctuation
    // belong to them. Splitting on the one-byte blank cannot cut a character.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos) {
            blank = text.size();
        }
        AppendFlipped(result, text.substr(start, blank - start));
        result += ' ';
        start = blank + 1;
    }
    return result;
}

}  // namespace effects
