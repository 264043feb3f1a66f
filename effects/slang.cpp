#include "effects/slang.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/utf8.h"

namespace effects {

namespace {

// Every row finds only ASCII letters, and no replacement holds another
// character but ASCII letters and digits. Lower-casing never makes an ASCII
// letter of another character, and an ASCII byte is always a character of
// its own. So every character that is not an
// ASCII letter stays where it is through all the rows, and no occurrence
// of a row ever reaches across it: the rows can be applied to each run of
// ASCII letters on its own.
static_assert(std::all_of(kSlangRows.begin(), kSlangRows.end(), [](const SlangRow& row) {
    const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto letterOrDigit = [&](char c) { return letter(c) || (c >= '0' && c <= '9'); };
    return !row.find.empty() && !row.replacement.empty() &&
           std::all_of(row.find.begin(), row.find.end(), letter) &&
           std::all_of(row.replacement.begin(), row.replacement.end(), letterOrDigit);
}));

// The last row maps one letter to one letter and is applied as the run is
// copied; the rows before it are two letters or longer, so a run is looked
// at only for the rows whose first two letters it holds.
constexpr std::size_t kPairedRows = kSlangRows.size() - 1;
static_assert(kSlangRows.back().find == "l" && kSlangRows.back().replacement == "i");
static_assert(std::all_of(kSlangRows.begin(), kSlangRows.begin() + kPairedRows,
                          [](const SlangRow& row) { return row.find.size() >= 2; }));
static_assert(kPairedRows <= 32, "the rows of a pair are kept in a 32-bit mask");

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A letter's place in the alphabet whatever its case; 26 for any other
// byte, such as a digit that a replacement put in a run. Looked up, as every
// letter of a run is classed at least twice.
constexpr auto kLetterIndex = [] {
    std::array<std::uint8_t, 256> index{};
    for (int c = 0; c < 256; ++c) {
        const auto byte = static_cast<char>(c);
        index[c] = static_cast<std::uint8_t>(IsAsciiLetter(byte) ? LowerAscii(byte) - 'a' : 26);
    }
    return index;
}();

constexpr std::size_t LetterIndex(char c) {
    return kLetterIndex[static_cast<unsigned char>(c)];
}

// For each pair of characters, the rows whose find begins with it.
constexpr auto kRowsByPair = [] {
    std::array<std::uint32_t, 27 * 27> rows{};
    for (std::size_t r = 0; r < kPairedRows; ++r) {
        const std::string_view find = kSlangRows[r].find;
        rows[LetterIndex(find[0]) * 27 + LetterIndex(find[1])] |= std::uint32_t{1} << r;
    }
    return rows;
}();

// The rows from `firstRow` on that may occur in `word`: those whose first
// two letters it holds.
std::uint32_t RowsThatMayOccur(std::string_view word, std::size_t firstRow) {
    std::uint32_t rows = 0;
    for (std::size_t i = 1; i < word.size(); ++i) {
        rows |= kRowsByPair[LetterIndex(word[i - 1]) * 27 + LetterIndex(word[i])];
    }
    return rows & (~std::uint32_t{0} << firstRow);
}

bool FindsAt(std::string_view word, std::size_t at, std::string_view find) {
    if (word.size() - at < find.size()) {
        return false;
    }
    for (std::size_t i = 0; i < find.size(); ++i) {
        if (LowerAscii(word[at + i]) != find[i]) {
            return false;
        }
    }
    return true;
}

// The word with every occurrence of the row replaced, written to `out`;
// false, writing nothing, when the row does not occur in it.
bool ReplaceRow(std::string_view word, const SlangRow& row, std::string& out) {
    std::size_t at = 0;
    while (at < word.size() && !FindsAt(word, at, row.find)) {
        ++at;
    }
    if (at == word.size()) {
        return false;
    }
    out.assign(word.substr(0, at));
    while (at < word.size()) {
        if (FindsAt(word, at, row.find)) {
            out += row.replacement;
            at += row.find.size();
        } else {
            out += word[at++];
        }
    }
    return true;
}

}  // namespace

void SlangConverter::AppendRun(std::string& out, std::string_view run) {
    std::string_view word = run;  // as the rows so far have made it
    // Each row once, in order; a row that replaced something may have made
    // a later one, so the rows still to come are looked for again.
    for (std::uint32_t rows = RowsThatMayOccur(word, 0); rows != 0;) {
        const auto r = static_cast<std::size_t>(std::countr_zero(rows));
        if (ReplaceRow(word, kSlangRows[r], next_)) {
            word_.swap(next_);
            word = word_;
            rows = RowsThatMayOccur(word, r + 1);
        } else {
            rows &= rows - 1;
        }
    }
    const std::size_t from = out.size();
    out += word;
    std::replace_if(
        out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
        [](char c) { return LowerAscii(c) == 'l'; }, 'i');
}

void SlangConverter::Append(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    const auto isLetter = [](char c) { return LetterIndex(c) != 26; };
    for (auto at = text.begin(); at != text.end();) {
        const auto run = std::find_if(at, text.end(), isLetter);
        out.append(at, run);
        at = std::find_if_not(run, text.end(), isLetter);
        AppendRun(out, text.substr(static_cast<std::size_t>(run - text.begin()),
                                   static_cast<std::size_t>(at - run)));
    }
}

void AppendSlang(std::string& out, std::string_view text) {
    SlangConverter().Append(out, text);
}

std::string ConvertToSlang(std::string_view text) {
    std::string out;
    AppendSlang(out, text);
    return out;
}

std::string ReplaceIgnoringCase(std::string_view text, std::string_view find,
                                std::string_view replacement) {
    if (find.empty()) {
        // Every position would match, and the scan would never end.
        return std::string(text);
    }
    // Lower-casing may change a character's length in bytes, so the copy is
    // made character by character, noting for each of its bytes where in the
    // text the character that the byte begins stands (npos for a byte inside
    // a character), and where the text ends.
    std::string lowerText;
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t size = core::CharSize(text, pos);
        starts.push_back(pos);
        core::AppendLower(lowerText, text.substr(pos, size));
        starts.resize(lowerText.size(), std::string::npos);
        pos += size;
    }
    starts.push_back(text.size());
    const std::string lowerFind = core::ToLower(find);
    std::string result;
    std::size_t copied = 0;  // in the text
    std::size_t from = 0;    // in the copy
    // Searching on behind the occurrence in the original text is searching on
    // behind the inserted replacement in the new text. An occurrence stands
    // on whole characters: bytes can match from or to the inside of one when
    // `find` begins or ends with a stray byte.
    for (std::size_t at = lowerText.find(lowerFind); at != std::string::npos;
         at = lowerText.find(lowerFind, from)) {
        const std::size_t end = at + lowerFind.size();
        if (starts[at] == std::string::npos || starts[end] == std::string::npos) {
            from = at + 1;
            continue;
        }
        result.append(text.substr(copied, starts[at] - copied));
        result.append(replacement);
        copied = starts[end];
        from = end;
    }
    result.append(text.substr(copied));
    return result;
}

}  // namespace effects
