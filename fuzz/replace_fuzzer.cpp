// ReplaceAll, ReplaceIgnoringCase and HexToNumber with any texts: each
// replacement finishes, a text without the text to find comes back as it
// was, a text that stays within a chat line is replaced to the end, and a
// hex number is a whole number within 32 bits.
#include <algorithm>
#include <cmath>
#include <string>

#include "effects/slang.h"
#include "fuzz/fuzz_input.h"
#include "platform/no_events.h"
#include "preview/hex_number.h"
#include "preview/replace_all.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    fuzz::FuzzInput input(data, size);
    const std::string_view find = input.TakeText();
    const std::string_view replacement = input.TakeText();
    const std::string_view text = input.Rest();

    platform::NoEvents events;
    const std::string replaced = preview::ReplaceAll(text, find, replacement, events);
    if (find.empty() || text.find(find) == std::string_view::npos) {
        Require(replaced == text);
    }
    // Searching again stops early only once the text passes a chat line: a
    // shorter result holds no occurrence, unless the replacement brings its
    // own. An ASCII text to find is found whole characters alike.
    const bool ascii = std::all_of(find.begin(), find.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii && !find.empty() && replacement.find(find) == std::string_view::npos &&
        replaced.size() <= 32767) {
        Require(replaced.find(find) == std::string::npos);
    }
    const std::string ignoringCase = effects::ReplaceIgnoringCase(text, find, replacement);
    if (find.empty()) {
        Require(ignoringCase == text);
    }

    const float number = preview::HexToNumber(text);
    Require(number >= 0 && number <= 4294967296.0f && number == std::floor(number));
    return 0;
}
