#include "effects/count_words.h"

#include <limits>
#include <stdexcept>

namespace effects {

namespace {

bool IsEnglishLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSeparator(char c) {
    return c == ' ' || c == '"' || c == '\n';
}

}  // namespace

std::int16_t CountWords(std::string_view text) {
    // Separators and letters are single bytes, so the byte that follows a
    // separator is the whole next character whenever it is a letter.
    std::size_t count = 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (IsSeparator(text[i]) && IsEnglishLetter(text[i + 1])) {
            ++count;
        }
    }
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        throw std::overflow_error("the text has more than 32767 words");
    }
    return static_cast<std::int16_t>(count);
}

}  // namespace effects
