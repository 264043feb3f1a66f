#include "core/utf8.h"

#include <cstdint>
#include <cstring>

#include "core/letter_case.h"

namespace core {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t MultiByteCharSize(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t size = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        min = 0x10000;
    } else {
        return 1;
    }
    if (pos + size > text.size()) {
        return 1;
    }
    char32_t cp = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            return 1;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 1;
    }
    return size;
}

namespace {

bool IsAsciiWord(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return (word & 0x8080808080808080ull) == 0;
}

// The length of the text's leading ASCII, in whole words of eight bytes.
std::size_t AsciiWords(std::string_view text) {
    std::size_t pos = 0;
    while (pos + 8 <= text.size() && IsAsciiWord(text.data() + pos)) {
        pos += 8;
    }
    return pos;
}

}  // namespace

std::size_t CharCount(std::string_view text) {
    std::size_t pos = AsciiWords(text);
    std::size_t count = pos;
    for (; pos < text.size(); pos += CharSize(text, pos)) {
        ++count;
    }
    return count;
}

bool IsAscii(std::string_view text) {
    for (std::size_t pos = AsciiWords(text); pos < text.size(); ++pos) {
        if (static_cast<unsigned char>(text[pos]) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::size_t ByteOffset(std::string_view text, std::size_t charIndex) {
    std::size_t pos = 0;
    // Plain ASCII, by far the common case, is passed over eight bytes at a time.
    while (charIndex >= 8 && pos + 8 <= text.size() && IsAsciiWord(text.data() + pos)) {
        pos += 8;
        charIndex -= 8;
    }
    for (std::size_t i = 0; i < charIndex && pos < text.size(); ++i) {
        pos += CharSize(text, pos);
    }
    return pos;
}

std::string_view CharSubstr(std::string_view text, std::size_t first, std::size_t count) {
    const std::size_t begin = ByteOffset(text, first);
    const std::size_t length = ByteOffset(text.substr(begin), count);
    return text.substr(begin, length);
}

std::vector<std::string_view> SplitChars(std::string_view text) {
    std::vector<std::string_view> chars;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t size = CharSize(text, pos);
        chars.push_back(text.substr(pos, size));
        pos += size;
    }
    return chars;
}

char32_t DecodeChar(std::string_view text, std::size_t pos) {
    const std::size_t size = CharSize(text, pos);
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (size == 1) {
        return lead < 0x80 ? lead : kInvalidCodePoint;
    }
    char32_t cp = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    return cp;
}

void AppendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// The plain ASCII at the front, most texts whole, is mapped byte by byte in
// place; from the first other character on, character by character.
template <char32_t (*Map)(char32_t)>
void AppendMappedCase(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    const std::size_t start = out.size();
    out.resize(start + text.size());
    for (; pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80; ++pos) {
        out[start + pos] = static_cast<char>(Map(static_cast<unsigned char>(text[pos])));
    }
    out.resize(start + pos);
    while (pos < text.size()) {
        const std::size_t size = CharSize(text, pos);
        const char32_t cp = DecodeChar(text, pos);
        if (cp == kInvalidCodePoint) {
            out += text[pos];
        } else {
            AppendCodePoint(out, Map(cp));
        }
        pos += size;
    }
}

}  // namespace

void AppendLower(std::string& out, std::string_view text) {
    AppendMappedCase<LowerCaseOf>(out, text);
}

std::string ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendLower(out, text);
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendMappedCase<UpperCaseOf>(out, text);
    return out;
}

}  // namespace core
