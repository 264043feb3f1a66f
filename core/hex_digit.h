#pragma once

#include <optional>

namespace core {

// The value of a hexadecimal digit, "0".."9", "A".."F" or "a".."f"; nothing
// for any other character.
constexpr std::optional<int> ParseHexDigitAnyCase(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

}  // namespace core
