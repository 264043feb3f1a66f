#include "preview/hex_number.h"

#include <cmath>

#include "core/hex_digit.h"
#include "core/utf8.h"

namespace preview {

float HexToNumber(std::string_view text) {
    const std::size_t count = core::CharCount(text);
    const std::string digits = core::ToUpper(core::CharSubstr(text, count > 8 ? count - 8 : 0, 8));
    float sum = 0;
    double power = 1;
    const auto chars = core::SplitChars(digits);
    for (auto c = chars.rbegin(); c != chars.rend(); ++c) {
        // Each step adds in double and stores the sum back in single precision.
        sum = static_cast<float>(sum + HexDigitValue(*c) * power);
        power *= 16;
    }
    return sum;
}

std::int16_t HexDigitValue(std::string_view character) {
    if (character.size() != 1) {
        return 0;
    }
    const char c = character[0];
    if (c >= 'a' && c <= 'f') {
        return 0;
    }
    return static_cast<std::int16_t>(core::ParseHexDigitAnyCase(c).value_or(0));
}

}  // namespace preview
