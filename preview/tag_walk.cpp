#include "preview/tag_walk.h"

#include <optional>
#include <string>

#include "core/round.h"
#include "core/utf8.h"
#include "preview/hex_number.h"

namespace preview {

namespace {

std::int32_t HexPairValue(std::string_view digits, std::size_t first) {
    return core::RoundToInt32(HexToNumber(core::CharSubstr(digits, first, 2)));
}

// The color of a font color tag: up to six characters after the first "#",
// red from the first two, green from the next two, blue from the last two.
// A tag without "#" names no color we can read.
std::optional<std::int32_t> ReadColor(std::string_view tag) {
    const std::size_t hash = tag.find('#');
    if (hash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = core::CharSubstr(tag.substr(hash + 1), 0, 6);
    const std::size_t count = core::CharCount(digits);
    return HexPairValue(digits, 0) + 256 * HexPairValue(digits, 2) +
           65536 * HexPairValue(digits, count > 2 ? count - 2 : 0);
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

void ActOnTag(std::string_view tag, TagTarget& target) {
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
        if (tag == style.text) {
            (target.*style.set)(style.on);
            return;
        }
    }
    if (tag == "sup") {
        target.Shift(-1);
    } else if (tag == "sub") {
        target.Shift(1);
    } else if (tag == "/sup" || tag == "/sub") {
        target.Shift(0);
    } else if (tag.starts_with("font color")) {
        if (const auto color = ReadColor(tag)) {
            target.Color(*color);
        }
    } else if (tag.starts_with("font face")) {
        if (const auto face = ReadFace(tag)) {
            target.Face(*face);
        }
    }
}

}  // namespace

void WalkFadedText(std::string_view text, TagTarget& target, LineBreaks lineBreaks) {
    std::size_t pos = 0;
    // Once no ">" is left, no later "<" needs a search for one.
    bool closeLeft = true;
    while (pos < text.size()) {
        if (text[pos] == '<' && closeLeft) {
            // ">" is one byte in UTF-8 and never part of another character.
            const std::size_t close = text.find('>', pos + 1);
            closeLeft = close != std::string_view::npos;
            if (closeLeft) {
                ActOnTag(core::ToLower(text.substr(pos + 1, close - pos - 1)), target);
                pos = close + 1;
                continue;
            }
        } else if (lineBreaks == LineBreaks::kMarker &&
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

}  // namespace preview
