#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace effects {

struct SlangRow {
    std::string_view find;
    std::string_view replacement;
};

// Applied in this order, each row to the result of the rows before it, so
// some rows can never match ("your" is gone after "you"); the order is part
// of the effect.
inline constexpr std::array<SlangRow, 29> kSlangRows = {{
    {"you", "jo0"},      {"are", "be"},        {"am", "be"},      {"me", "meh"},
    {"do", "d0"},        {"have", "has"},      {"elite", "ieet"}, {"leet", "ieet"},
    {"with", "wit"},     {"that", "dat"},      {"this", "dis"},   {"work", "werk"},
    {"your", "ur"},      {"fuck", "fuq"},      {"dat", "dax"},    {"hack", "haq"},
    {"hacks", "hizack"}, {"lamer", "lizamah"}, {"yo", "y0"},      {"hi", "sup"},
    {"hey", "sup"},      {"lol", "heh"},       {"rofl", "heh"},   {"lmao", "heh"},
    {"roflmao", "heh"},  {"hacker", "hax0r"},  {"fish", "phish"}, {"fear", "phear"},
    {"l", "i"},
}};

// Rewrites the text in chat slang: each row of kSlangRows replaced in turn,
// as ReplaceIgnoringCase replaces it, in the result of the rows before it.
std::string ConvertToSlang(std::string_view text);
// ConvertToSlang(text) appended to `out`.
void AppendSlang(std::string& out, std::string_view text);

// Converts text after text as AppendSlang does, keeping its buffers and the
// slang of the short words it has met, so that many lines cost little more
// than reading them.
class SlangConverter {
  public:
    // Each occurrence of a row is worked on in a window of the text that
    // reaches `reach` letters (at least 7) past it, and grows when what the
    // rows make of it comes near the window's edge. The text is looked at 32
    // bytes at a time where the processor can and `wideBlocks` allows, else
    // 16. Tests give a short reach to make windows grow often, and try both
    // widths.
    explicit SlangConverter(std::size_t reach = 16, bool wideBlocks = true);
    ~SlangConverter();
    SlangConverter(const SlangConverter&) = delete;
    SlangConverter& operator=(const SlangConverter&) = delete;

    void Append(std::string& out, std::string_view text);

  private:
    // The slang of a run of ASCII letters in which no row begins before
    // `firstRow`.
    std::string_view RunSlang(std::string_view run, std::size_t firstRow);

    struct State;
    std::unique_ptr<State> state_;
};

// Replaces every occurrence of `find`, compared without regard to case, by
// `replacement`, scanning left to right; an inserted replacement is never
// searched again, so one pass always finishes (unlike ReplaceAll, it needs
// no bound). The text outside the occurrences keeps its case. An empty
// `find` occurs nowhere, so the text comes back unchanged.
std::string ReplaceIgnoringCase(std::string_view text, std::string_view find,
                                std::string_view replacement);

}  // namespace effects
