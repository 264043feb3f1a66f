#include "app/cli/well_formed.h"

#include <cstddef>

#include "core/utf8.h"

namespace cli {

namespace {

// The sequence that starts at text[pos]: a whole character, or the maximal
// subpart of an ill-formed sequence.
struct Sequence {
    std::size_t size;
    bool wellFormed;
};

Sequence ReadSequence(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return {1, true};
    }
    // The second byte's range rules out overlong forms, surrogates and
    // code points above U+10FFFF; later bytes are any continuation byte.
    std::size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < size; ++i) {
        if (pos + i == text.size()) {
            return {i, false};
        }
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (byte < low || byte > high) {
            return {i, false};
        }
        low = 0x80;
        high = 0xBF;
    }
    return {size, true};
}

}  // namespace

std::string_view WellFormed(std::string_view text, std::string& storage) {
    if (core::IsAscii(text)) {
        return text;
    }
    storage.clear();
    bool replaced = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Sequence sequence = ReadSequence(text, pos);
        if (sequence.wellFormed) {
            storage.append(text.substr(pos, sequence.size));
        } else {
            core::AppendCodePoint(storage, U'\uFFFD');
            replaced = true;
        }
        pos += sequence.size;
    }
    return replaced ? std::string_view(storage) : text;
}

}  // namespace cli
