// Every fade, with any text (ill-formed UTF-8 included), colors, counts and
// wavy flags: the result is one segment per character, each a color tag, the
// wavy tag in turn when the flag is on, and the character itself; a text over
// the limit is refused with std::overflow_error.
#include <array>
#include <stdexcept>
#include <string>

#include "core/utf8.h"
#include "fade/fade_multi.h"
#include "fade/fade_piece.h"
#include "fade/fade_three.h"
#include "fade/fade_two.h"
#include "fade/text_length.h"
#include "fuzz/fuzz_input.h"
#include "platform/fake/message_box.h"
#include "platform/no_events.h"

namespace {

using fade::ColorValue;
using fade::Components;

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Checks the segments of `faded` against the characters of `text`.
void RequireSegments(std::string_view faded, std::string_view text, bool wavyOn) {
    static constexpr std::string_view kWavy[] = {"<sup>", "</sup>", "<sub>", "</sub>"};
    std::size_t pos = 0;
    std::size_t wavy = 0;
    for (const std::string_view character : core::SplitChars(text)) {
        fuzz::Require(faded.substr(pos).starts_with(fade::kColorTagOpen));
        pos += fade::kColorTagOpen.size();
        const std::size_t digits = pos;
        while (pos < faded.size() && IsHexDigit(faded[pos])) {
            ++pos;
        }
        // Six digits, or up to eight for components outside 0..255.
        fuzz::Require(pos - digits >= 6 && pos - digits <= 8);
        fuzz::Require(pos < faded.size() && faded[pos] == '>');
        ++pos;
        if (wavyOn) {
            fuzz::Require(faded.substr(pos).starts_with(kWavy[wavy]));
            pos += kWavy[wavy].size();
            wavy = (wavy + 1) % 4;
        }
        fuzz::Require(faded.substr(pos).starts_with(character));
        pos += character.size();
    }
    fuzz::Require(pos == faded.size());
}

Components TakeComponents(fuzz::FuzzInput& input) {
    return {input.Take<std::int16_t>(), input.Take<std::int16_t>(), input.Take<std::int16_t>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const auto which = input.Take<std::uint8_t>();
    const auto wavy = input.Take<std::int16_t>();
    const auto count = input.Take<std::int16_t>();
    std::array<ColorValue, 10> values{};
    for (auto& value : values) {
        value = input.Take<ColorValue>();
    }
    std::array<Components, 10> components{};
    for (auto& c : components) {
        c = TakeComponents(input);
    }
    std::string text(input.Rest());
    // Now and then a text around the limit of 32,767 characters.
    if ((which & 0xF0) == 0xF0 && !text.empty()) {
        const std::size_t wanted = fade::kMaxTextLength - 4 + (which & 7);
        const std::size_t chars = core::CharCount(text);
        std::string repeated;
        for (std::size_t n = 0; n < wanted; n += chars) {
            repeated += text;
        }
        text = core::CharSubstr(repeated, 0, wanted);
    }

    platform::NoEvents events;
    platform::fake::MessageBoxService messages;
    const auto& v = values;
    const auto& c = components;
    const bool overlong = core::CharCount(text) > fade::kMaxTextLength;
    std::string faded;
    try {
        switch (which % 9) {
            case 0:
                faded = fade::FadeTwoColors(v[0], v[1], text, wavy);
                break;
            case 1:
                faded = fade::FadeTwoColorsByRgb(c[0], c[1], text, wavy);
                break;
            case 2:
                faded = fade::FadeThreeColors(v[0], v[1], v[2], text, wavy);
                break;
            case 3:
                faded = fade::FadeThreeColorsByRgb(c[0], c[1], c[2], text, wavy);
                break;
            case 4:
                faded = fade::FadeFourColors(v[0], v[1], v[2], v[3], text, wavy, events);
                break;
            case 5:
                faded = fade::FadeFourColorsByRgb(c[0], c[1], c[2], c[3], text, wavy, events);
                break;
            case 6:
                faded =
                    fade::FadeFiveColorsByRgb({c[0], c[1], c[2], c[3], c[4]}, text, wavy, events);
                break;
            case 7:
                faded = fade::FadeTenColorsByRgb(c, text, wavy, events);
                break;
            case 8: {
                faded = fade::FadeColors(count, v, text, wavy, events, messages);
                if (count < 1) {
                    fuzz::Require(faded == text && messages.shown().size() == 1);
                    return 0;
                }
                if (count == 1) {
                    const Components first = fade::SplitColorHex(v[0]);
                    fuzz::Require(faded ==
                                  "<Font Color=#" +
                                      fade::HtmlColorHex(first.red, first.green, first.blue) + ">" +
                                      text);
                    return 0;
                }
                fuzz::Require(count <= 10);
                break;
            }
        }
    } catch (const std::overflow_error&) {
        fuzz::Require(overlong);
        return 0;
    } catch (const std::out_of_range&) {
        fuzz::Require(which % 9 == 8 && count > 10);
        return 0;
    }
    fuzz::Require(!overlong);
    RequireSegments(faded, text, wavy == fade::kWavyOn);
    return 0;
}
