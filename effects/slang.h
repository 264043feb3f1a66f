#pragma once

#include <array>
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

// Converts text after text as AppendSlang does, keeping its buffers, so
// that many lines cost no allocation each.
class SlangConverter {
  public:
    void Append(std::string& out, std::string_view text);

  private:
    // Appends the slang of a run of ASCII letters.
    void AppendRun(std::string& out, std::string_view run);

    std::string word_;
    std::string next_;
};

// Replaces every occurrence of `find`, compared without regard to case, by
// `replacement`, scanning left to right; an inserted replacement is never
// searched again, so one pass always finishes (unlike ReplaceAll, it needs
// no bound). The text outside the occurrences keeps its case. An empty
// `find` occurs nowhere, so the text comes back unchanged.
std::string ReplaceIgnoringCase(std::string_view text, std::string_view find,
                                std::string_view replacement);

}  // namespace effects
