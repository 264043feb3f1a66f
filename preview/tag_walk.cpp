#include "preview/tag_walk.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

}  // namespace

void WalkFadedText(std::string_view text, TagTarget& target, LineBreaks lineBreaks) {
    std::string lowered;
    std::size_t pos = 0;
    // Once no ">" is left, no later "<" needs a search for one.
    bool closeLeft = true;
    while (pos < text.size()) {
        if (text[pos] == '<' && closeLeft) {
            // ">" is one byte in UTF-8 and never part of another character.
            const std::size_t close = text.find('>', pos + 1);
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
    class Shown final : public TagTarget {
      public:
        explicit Shown(std::string& out) : out_(out) {}
        void Character(std::string_view character) override {
            out_.append(breaks_, '\n');
            breaks_ = 0;
            out_ += character;
        }
        void LineBreak() override { ++breaks_; }
        void Bold(bool) override {}
        void Italic(bool) override {}
        void Underline(bool) override {}
        void Strikethru(bool) override {}
        void Shift(std::int16_t) override {}
        void Color(std::int32_t) override {}
        void Face(std::string_view) override {}

      private:
        std::string& out_;
        std::size_t breaks_ = 0;  // since the last character shown
    };
    Shown shown(out);
    WalkFadedText(text, shown, LineBreaks::kMarker);
}

}  // namespace preview
