#include "preview/tag_walk.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "core/hex_digit.h"
#include "core/utf8.h"

namespace preview {

namespace {

// The value of an ASCII character as a digit of a color tag, the way
// HexToNumber reads it: it upper-cases its text first, so "a".."f" count as
// "A".."F", and every other character that is not a digit counts 0. Looked
// up, since every colored character of faded text has six of them.
constexpr auto kDigitValues = [] {
    std::array<std::int8_t, 128> values{};
    for (int c = 0; c < 128; ++c) {
        values[c] =
            static_cast<std::int8_t>(core::ParseHexDigitAnyCase(static_cast<char>(c)).value_or(0));
    }
    return values;
}();

std::int32_t DigitValue(std::string_view character) {
    const auto c = static_cast<unsigned char>(character[0]);
    return character.size() == 1 && c < 0x80 ? kDigitValues[c] : 0;
}

// The color of a font color tag: up to six characters after the first "#",
// red from the first two, green from the next two, blue from the last two,
// each pair read as HexToNumber reads it (a whole number below 256 is exact
// in a float, so the digits simply add up). A tag without "#" names no color
// we can read.
std::optional<std::int32_t> ReadColor(std::string_view tag) {
    // The tag begins with its name, "font color", which holds no "#"; in
    // faded text "=#" follows it at once.
    constexpr std::size_t kAfterName = 10;
    const std::size_t hash =
        tag.size() > kAfterName + 1 && tag[kAfterName + 1] == '#' && tag[kAfterName] != '#'
            ? kAfterName + 1
            : tag.find('#', kAfterName);
    if (hash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = tag.substr(hash + 1);
    if (rest.size() >= 6 && std::all_of(rest.begin(), rest.begin() + 6, [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) {
        // Six one-byte characters, as faded text has them.
        const auto digit = [&](std::size_t i) {
            return static_cast<std::int32_t>(kDigitValues[static_cast<unsigned char>(rest[i])]);
        };
        return digit(0) * 16 + digit(1) + 256 * (digit(2) * 16 + digit(3)) +
               65536 * (digit(4) * 16 + digit(5));
    }
    std::int32_t digits[6] = {};
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < rest.size() && count < 6; ++count) {
        const std::size_t size = core::CharSize(rest, pos);
        digits[count] = DigitValue(rest.substr(pos, size));
        pos += size;
    }
    const auto pair = [&](std::size_t first) {
        return first + 1 < count ? digits[first] * 16 + digits[first + 1] : digits[first];
    };
    return pair(0) + 256 * pair(2) + 65536 * pair(count > 2 ? count - 2 : 0);
}

// The name between the first double quote and the next one, or the end of
// the tag when no second quote follows. A tag without quotes names no face.
std::optional<std::string_view> ReadFace(std::string_view tag) {
    const std::size_t open = tag.find('"');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = tag.substr(open + 1);
    return rest.substr(0, rest.find('"'));
}

// Acts on the text of a tag, whose names count without regard to case.
// Only what is compared needs lower-casing: the front of the tag, up to the
// longest name ("font color"), and a face's name; a color's digits read the
// same in either case. `lowered` is a buffer the walk reuses.
void ActOnTag(std::string_view tag, TagTarget& target, std::string& lowered) {
    // Faded text is mostly color tags: they are told apart first, without a
    // lower-cased copy. No other character lower-cases to an ASCII letter,
    // so the tag's own bytes decide.
    constexpr std::string_view kFontColor = "font color";
    if (tag.size() >= kFontColor.size() &&
        std::equal(kFontColor.begin(), kFontColor.end(), tag.begin(), [](char name, char c) {
            return name == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        })) {
        if (const auto color = ReadColor(tag)) {
            target.Color(*color);
        }
        return;
    }
    constexpr std::size_t kLongestName = 10;
    const std::string_view head = tag.substr(0, kLongestName);
    if (std::all_of(head.begin(), head.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // Plain ASCII, the common case, lower-cased in place.
        lowered.assign(head);
        for (char& c : lowered) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    } else {
        lowered.clear();
        core::AppendLower(lowered, head);
    }
    // The whole tag when it is no longer than a name.
    const std::string_view front = lowered;
    static constexpr struct {
        std::string_view text;
        void (TagTarget::*set)(bool);
        bool on;
    } kStyles[] = {
        {"b", &TagTarget::Bold, true},       {"/b", &TagTarget::Bold, false},
        {"i", &TagTarget::Italic, true},     {"/i", &TagTarget::Italic, false},
        {"u", &TagTarget::Underline, true},  {"/u", &TagTarget::Underline, false},
        {"s", &TagTarget::Strikethru, true}, {"/s", &TagTarget::Strikethru, false},
    };
    for (const auto& style : kStyles) {
        if (front == style.text) {
            (target.*style.set)(style.on);
            return;
        }
    }
    if (front == "sup") {
        target.Shift(-1);
    } else if (front == "sub") {
        target.Shift(1);
    } else if (front == "/sup" || front == "/sub") {
        target.Shift(0);
    } else if (front.starts_with("font face")) {
        if (const auto face = ReadFace(tag)) {
            lowered.clear();
            core::AppendLower(lowered, *face);
            target.Face(lowered);
        }
    }
}

// The first ">" from `from` on, or npos. Tags are short, so the first
// words are looked at here, eight bytes at a time, and a longer tag is left
// to memchr.
std::size_t FindClose(std::string_view text, std::size_t from) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    std::size_t at = from;
    for (; at + 8 <= text.size() && at < from + 32; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        // A byte of ">" becomes zero; the lowest byte flagged is the first
        // zero (a borrow only flags bytes above one).
        const std::uint64_t v = word ^ (kOnes * '>');
        const std::uint64_t zeros = (v - kOnes) & ~v & kHighs;
        if (zeros != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(zeros)) / 8;
        }
    }
    return text.find('>', at);
}

constexpr std::size_t kFadedColorTagSize = 20;

// Whether a color tag as the fades write it, "<Font Color=#RRGGBB>", starts
// at `pos`: its first ">" is then its last byte. Read as three words.
bool FadedColorTagAt(std::string_view text, std::size_t pos) {
    static constexpr char kOpen[] = "<Font Color=";
    if (text.size() - pos < kFadedColorTagSize) {
        return false;
    }
    std::uint64_t name = 0;
    std::uint64_t nameWanted = 0;
    std::uint32_t rest = 0;
    std::uint32_t restWanted = 0;
    std::uint64_t digits = 0;  // "#RRGGBB>"
    std::memcpy(&name, text.data() + pos, 8);
    std::memcpy(&nameWanted, kOpen, 8);
    std::memcpy(&rest, text.data() + pos + 8, 4);
    std::memcpy(&restWanted, kOpen + 8, 4);
    std::memcpy(&digits, text.data() + pos + 12, 8);
    // A byte of ">" becomes zero, and only a zero byte keeps its top bit
    // clear in ((v & 7F) + 7F) | v: the last byte, and no other, is ">".
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    const std::uint64_t v = digits ^ (kOnes * '>');
    const std::uint64_t closes = ~(((v & kOnes * 0x7F) + kOnes * 0x7F) | v) & kOnes * 0x80;
    return name == nameWanted && rest == restWanted && (digits & 0xFF) == '#' &&
           closes == std::uint64_t{0x80} << 56;
}

}  // namespace

void WalkFadedText(std::string_view text, TagTarget& target, LineBreaks lineBreaks) {
    std::string lowered;
    std::size_t pos = 0;
    // Once no ">" is left, no later "<" needs a search for one.
    bool closeLeft = true;
    while (pos < text.size()) {
        if (text[pos] == '<' && closeLeft) {
            // ">" is one byte in UTF-8 and never part of another character.
            const std::size_t close = FindClose(text, pos + 1);
            closeLeft = close != std::string_view::npos;
            if (closeLeft) {
                ActOnTag(text.substr(pos + 1, close - pos - 1), target, lowered);
                pos = close + 1;
                continue;
            }
        } else if (text[pos] == '+' && lineBreaks == LineBreaks::kMarker &&
                   text.substr(pos).starts_with(kLineBreakMarker)) {
            target.LineBreak();
            pos += kLineBreakMarker.size();
            continue;
        }
        const std::size_t size = core::CharSize(text, pos);
        target.Character(text.substr(pos, size));
        pos += size;
    }
}

void AppendShownText(std::string& out, std::string_view text) {
    // Gathered in a buffer of its own, so that `out` grows only by what is
    // shown, a small part of faded text.
    std::array<char, 4096> shown;
    std::size_t filled = 0;
    const auto show = [&](char c) {
        if (filled == shown.size()) {
            out.append(shown.data(), filled);
            filled = 0;
        }
        shown[filled++] = c;
    };
    std::size_t breaks = 0;  // since the last character shown
    bool closeLeft = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '<' && closeLeft) {
            // Faded text is mostly color tags as the fades write them.
            if (FadedColorTagAt(text, pos)) {
                pos += kFadedColorTagSize;
                continue;
            }
            const std::size_t close = FindClose(text, pos + 1);
            closeLeft = close != std::string_view::npos;
            if (closeLeft) {
                pos = close + 1;
                continue;
            }
        } else if (c == '+' && text.substr(pos).starts_with(kLineBreakMarker)) {
            ++breaks;
            pos += kLineBreakMarker.size();
            continue;
        }
        // A character's bytes are shown as they are, one after another; none
        // of its bytes after the first is "<" or "+".
        for (; breaks > 0; --breaks) {
            show('\n');
        }
        show(c);
        ++pos;
    }
    out.append(shown.data(), filled);
}

}  // namespace preview
