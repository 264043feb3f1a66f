#include "effects/look_alike.h"

#include <algorithm>
#include <array>

#include "core/utf8.h"

namespace effects {

namespace {

struct LookAlike {
    char32_t letter;
    std::string_view replacement;
};

// Matched exactly, case included. Every replacement character belongs to
// Windows-1252, so the line survives the trip into the chat client.
constexpr std::array<LookAlike, 25> kLookAlikes = {{
    {U'a', "â"}, {U'c', "ç"}, {U'e', "ë"},  {U'i', "î"},  {U'j', ",j"}, {U'n', "ñ"}, {U'o', "õ"},
    {U's', "š"}, {U't', "†"}, {U'u', "ü"},  {U'w', "vv"}, {U'y', "ÿ"},  {U'0', "Ø"}, {U'A', "Ã"},
    {U'B', "ß"}, {U'C', "Ç"}, {U'D', "Ð"},  {U'E', "Ë"},  {U'I', "Í"},  {U'N', "Ñ"}, {U'O', "Õ"},
    {U'S', "Š"}, {U'U', "Û"}, {U'W', "VV"}, {U'Y', "Ý"},
}};

}  // namespace

std::string AccentLetters(std::string_view text) {
    std::string result;
    result.reserve(text.size() * 2);
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t size = core::CharSize(text, pos);
        const char32_t c = core::DecodeChar(text, pos);
        const auto row = std::find_if(kLookAlikes.begin(), kLookAlikes.end(),
                                      [c](const LookAlike& r) { return r.letter == c; });
        if (row != kLookAlikes.end()) {
            result += row->replacement;
        } else {
            result += text.substr(pos, size);
        }
        pos += size;
    }
    return result;
}

}  // namespace effects
