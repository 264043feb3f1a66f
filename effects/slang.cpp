#include "effects/slang.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "core/utf8.h"

namespace effects {

namespace {

struct SlangRow {
    std::string_view find;
    std::string_view replacement;
};

// Applied in this order, each row to the result of the rows before it, so
// some rows can never match ("your" is gone after "you"); the order is part
// of the effect.
constexpr std::array<SlangRow, 29> kSlang = {{
    {"you", "jo0"},      {"are", "be"},        {"am", "be"},      {"me", "meh"},
    {"do", "d0"},        {"have", "has"},      {"elite", "ieet"}, {"leet", "ieet"},
    {"with", "wit"},     {"that", "dat"},      {"this", "dis"},   {"work", "werk"},
    {"your", "ur"},      {"fuck", "fuq"},      {"dat", "dax"},    {"hack", "haq"},
    {"hacks", "hizack"}, {"lamer", "lizamah"}, {"yo", "y0"},      {"hi", "sup"},
    {"hey", "sup"},      {"lol", "heh"},       {"rofl", "heh"},   {"lmao", "heh"},
    {"roflmao", "heh"},  {"hacker", "hax0r"},  {"fish", "phish"}, {"fear", "phear"},
    {"l", "i"},
}};

// Which letters a to z a lower-cased text holds, and which pairs of them
// stand side by side: a row whose first two letters, or whose one letter,
// the text lacks cannot occur in it, and is passed over unsearched.
class LetterPairs {
  public:
    explicit LetterPairs(std::string_view lower) {
        int previous = -1;
        for (const char c : lower) {
            const int letter = c >= 'a' && c <= 'z' ? c - 'a' : -1;
            if (letter >= 0) {
                letters_.set(static_cast<std::size_t>(letter));
                if (previous >= 0) {
                    pairs_.set(static_cast<std::size_t>(previous * 26 + letter));
                }
            }
            previous = letter;
        }
    }

    // Counts in what a replacement may bring: its own letters and pairs, and
    // a pair of its first or last letter with any letter beside it. Pairs
    // that the replacement took away stay counted, which only costs a search.
    void Add(std::string_view replacement) {
        const LetterPairs own(replacement);
        letters_ |= own.letters_;
        pairs_ |= own.pairs_;
        const auto letterAt = [&](std::size_t i) {
            const char c = replacement[i];
            return c >= 'a' && c <= 'z' ? c - 'a' : -1;
        };
        const int first = letterAt(0);
        const int last = letterAt(replacement.size() - 1);
        for (int other = 0; other < 26; ++other) {
            if (first >= 0) {
                pairs_.set(static_cast<std::size_t>(other * 26 + first));
            }
            if (last >= 0) {
                pairs_.set(static_cast<std::size_t>(last * 26 + other));
            }
        }
    }

    // For a row of letters a to z.
    bool MayHold(std::string_view find) const {
        if (find.size() == 1) {
            return letters_.test(static_cast<std::size_t>(find[0] - 'a'));
        }
        return pairs_.test(static_cast<std::size_t>((find[0] - 'a') * 26 + (find[1] - 'a')));
    }

  private:
    std::bitset<26> letters_;
    std::bitset<26 * 26> pairs_;
};

// The rows are made of letters a to z, and no replacement is empty (taking
// a row out would join the letters around it).
static_assert(std::all_of(kSlang.begin(), kSlang.end(), [](const SlangRow& row) {
    return !row.find.empty() && !row.replacement.empty() &&
           std::all_of(row.find.begin(), row.find.end(),
                       [](char c) { return c >= 'a' && c <= 'z'; });
}));

// The replacements go into the lower-cased text as they are.
static_assert(std::all_of(kSlang.begin(), kSlang.end(), [](const SlangRow& row) {
    return std::none_of(row.replacement.begin(), row.replacement.end(),
                        [](char c) { return c >= 'A' && c <= 'Z'; });
}));

// Whether `lowerFind` stands at `pos` of `lowerText` as whole characters: a
// byte match could otherwise end inside a multi-byte character when `find`
// ends in a stray lead byte.
bool OccursAt(std::string_view lowerText, std::size_t pos, std::string_view lowerFind) {
    if (lowerText.compare(pos, lowerFind.size(), lowerFind) != 0) {
        return false;
    }
    const std::size_t end = pos + lowerFind.size();
    std::size_t at = pos;
    while (at < end) {
        at += core::CharSize(lowerText, at);
    }
    return at == end;
}

// ReplaceIgnoringCase, given the text lower-cased and `find` lower-case.
// Lower-casing keeps every character's byte length, so positions in the
// lower-cased copy are positions in the text. With `lowerResult`, the result
// lower-cased goes there too, for a replacement that is lower-case already.
std::string ReplaceLowered(std::string_view text, std::string_view lowerText,
                           std::string_view lowerFind, std::string_view replacement,
                           std::string* lowerResult = nullptr) {
    std::string result;
    // Both are cut at the same characters, so the lower-cased pieces of the
    // text and the replacement make the result lower-cased.
    const auto copy = [&](std::size_t from, std::size_t count) {
        result.append(text.substr(from, count));
        if (lowerResult != nullptr) {
            lowerResult->append(lowerText.substr(from, count));
        }
    };
    const auto insert = [&] {
        result.append(replacement);
        if (lowerResult != nullptr) {
            lowerResult->append(replacement);
        }
    };
    std::size_t copied = 0;
    std::size_t pos = 0;  // where a character starts
    // Searching on behind the occurrence in the original text is searching on
    // behind the inserted replacement in the new text.
    for (std::size_t at = lowerText.find(lowerFind); at != std::string::npos;
         at = lowerText.find(lowerFind, pos)) {
        while (pos < at) {
            pos += core::CharSize(lowerText, pos);
        }
        if (pos == at && OccursAt(lowerText, pos, lowerFind)) {
            copy(copied, pos - copied);
            insert();
            pos += lowerFind.size();
            copied = pos;
        } else if (pos == at) {
            pos += core::CharSize(lowerText, pos);
        }
        // else the bytes matched from inside a character: on from the next one
    }
    copy(copied, std::string_view::npos);
    return result;
}

}  // namespace

std::string ConvertToSlang(std::string_view text) {
    std::string result(text);
    // The rows are lower-case, so a row that the lower-cased text lacks
    // changes nothing and is passed over; most rows are, in most texts.
    std::string lower = core::ToLower(result);
    LetterPairs present(lower);
    std::string nextLower;
    for (const SlangRow& row : kSlang) {
        if (present.MayHold(row.find) && lower.find(row.find) != std::string::npos) {
            nextLower.clear();
            result = ReplaceLowered(result, lower, row.find, row.replacement, &nextLower);
            lower.swap(nextLower);
            present.Add(row.replacement);
        }
    }
    return result;
}

std::string ReplaceIgnoringCase(std::string_view text, std::string_view find,
                                std::string_view replacement) {
    if (find.empty()) {
        // Every position would match, and the scan would never end.
        return std::string(text);
    }
    return ReplaceLowered(text, core::ToLower(text), core::ToLower(find), replacement);
}

}  // namespace effects
