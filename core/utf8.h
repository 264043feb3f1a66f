#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Texts are UTF-8 and a character is one code point. Bytes that do not form
// a well-formed UTF-8 sequence count as one character each, so every byte
// string splits into characters and joins back to itself.

// Number of bytes of the character that starts at text[pos] (1 to 4).
std::size_t MultiByteCharSize(std::string_view text, std::size_t pos);
inline std::size_t CharSize(std::string_view text, std::size_t pos) {
    return static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : MultiByteCharSize(text, pos);
}

// Number of characters in the text.
std::size_t CharCount(std::string_view text);

// Whether every byte of the text is an ASCII character.
bool IsAscii(std::string_view text);

// Byte offset of the character with the given 0-based index; text.size()
// when the index is at or past the end.
std::size_t ByteOffset(std::string_view text, std::size_t charIndex);

// The characters from 0-based index `first`, at most `count` of them.
std::string_view CharSubstr(std::string_view text, std::size_t first, std::size_t count);

// The text split into its characters.
std::vector<std::string_view> SplitChars(std::string_view text);

// Decodes the character at text[pos]; an ill-formed byte decodes to
// kInvalidCodePoint.
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;
char32_t DecodeChar(std::string_view text, std::size_t pos);

// Appends the UTF-8 form of a code point.
void AppendCodePoint(std::string& out, char32_t codePoint);

// Letter case, character by character, as core/letter_case.h changes it:
// every letter that has a case, Cyrillic, Greek and full-width Latin among
// them. A character keeps its count but not always its length in bytes;
// ill-formed bytes stay as they are.
std::string ToLower(std::string_view text);
// ToLower(text) appended to `out`, for a caller that reuses its buffer.
void AppendLower(std::string& out, std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace core
