#include "core/letter_case.h"

#include <algorithm>
#include <iterator>

namespace core {

namespace {

struct CasePair {
    char32_t from;
    char32_t to;
};

#include "core/case_table.inc"

constexpr bool IsSorted(const auto& table) {
    return std::is_sorted(std::begin(table), std::end(table),
                          [](CasePair a, CasePair b) { return a.from < b.from; });
}
static_assert(IsSorted(kLowerCase) && IsSorted(kUpperCase));

char32_t Lookup(const auto& table, char32_t character) {
    const auto* pair = std::lower_bound(std::begin(table), std::end(table), character,
                                        [](CasePair p, char32_t c) { return p.from < c; });
    return pair != std::end(table) && pair->from == character ? pair->to : character;
}

}  // namespace

char32_t LowerCaseOf(char32_t character) {
    if (character < 0x80) {
        return character >= 'A' && character <= 'Z' ? character + 0x20 : character;
    }
    return Lookup(kLowerCase, character);
}

char32_t UpperCaseOf(char32_t character) {
    if (character < 0x80) {
        return character >= 'a' && character <= 'z' ? character - 0x20 : character;
    }
    return Lookup(kUpperCase, character);
}

}  // namespace core
