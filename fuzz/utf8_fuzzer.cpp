// UTF-8 decoding and the code-page conversions with any bytes: the text splits
// into characters that join back to it, counts and offsets agree with the
// split, well-formed characters decode and encode back, letter case keeps
// the number of characters and changes nothing a second time, and
// Windows-1252 survives the round trip.
#include <string>

#include "core/utf8.h"
#include "fuzz/fuzz_input.h"
#include "platform/codepage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto chars = core::SplitChars(text);
    Require(core::CharCount(text) == chars.size());
    std::string joined;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string_view c = chars[i];
        Require(core::ByteOffset(text, i) == pos);
        Require(c.size() == core::CharSize(text, pos));
        const char32_t cp = core::DecodeChar(text, pos);
        if (cp == core::kInvalidCodePoint) {
            Require(c.size() == 1 && static_cast<unsigned char>(c[0]) >= 0x80);
        } else {
            std::string encoded;
            core::AppendCodePoint(encoded, cp);
            Require(encoded == c);
        }
        joined += c;
        pos += c.size();
    }
    Require(joined == text);
    Require(core::ByteOffset(text, chars.size()) == text.size());
    Require(core::CharSubstr(text, 0, chars.size()) == text);

    const std::string lower = core::ToLower(text);
    const std::string upper = core::ToUpper(text);
    Require(core::CharCount(lower) == chars.size() && core::CharCount(upper) == chars.size());
    Require(core::ToLower(lower) == lower && core::ToUpper(upper) == upper);

    // Bytes of the code page become characters and come back unchanged; a
    // text becomes one byte per character.
    Require(platform::ToCodePage(platform::FromCodePage(text)) == text);
    const std::string bytes = platform::ToCodePage(text);
    Require(bytes.size() == chars.size());
    return 0;
}
