#include "fade/text_length.h"

#include <stdexcept>

#include "core/utf8.h"

namespace fade {

std::int16_t TextLength16(std::string_view text) {
    const std::size_t length = core::CharCount(text);
    if (length > kMaxTextLength) {
        throw std::overflow_error("text of " + std::to_string(length) +
                                  " characters is longer than 32767");
    }
    return static_cast<std::int16_t>(length);
}

}  // namespace fade
