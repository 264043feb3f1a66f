// The text effects with any text: each finishes, those that map one
// character at a time or count keep to what they promise, and slang, which
// searches all its rows at once, gives what its rows one after another give.
#include <stdexcept>
#include <string>

#include "core/utf8.h"
#include "effects/count_words.h"
#include "effects/flip_words.h"
#include "effects/look_alike.h"
#include "effects/nested_pre_text.h"
#include "effects/slang.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    effects::AccentLetters(text);
    std::string rowByRow(text);
    for (const effects::SlangRow& row : effects::kSlangRows) {
        rowByRow = effects::ReplaceIgnoringCase(rowByRow, row.find, row.replacement);
    }
    Require(effects::ConvertToSlang(text) == rowByRow);
    // One converter for every input, as for the lines of a run, whose
    // buffers hold what the input before left there.
    static effects::SlangConverter converter;
    std::string slang;
    converter.Append(slang, text);
    Require(slang == rowByRow);
    const std::string flipped = effects::FlipWordLetters(text);
    Require(text.empty() ? flipped.empty() : flipped.ends_with(' '));
    const std::string nested = effects::NestedPreText(text);
    Require(nested.size() >= text.size());
    try {
        Require(effects::CountWords(text) >= 1);
    } catch (const std::overflow_error&) {
        Require(text.size() > 32767);
    }
    return 0;
}
