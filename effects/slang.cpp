#include "effects/slang.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/utf8.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace effects {

namespace {

// Every row finds only ASCII letters, and no replacement holds another
// character but ASCII letters and digits. Lower-casing never makes an ASCII
// letter of another character, and an ASCII byte is always a character of
// its own. So every character that is not an
// ASCII letter stays where it is through all the rows, and no occurrence
// of a row ever reaches across it: the rows can be applied to each run of
// ASCII letters on its own.
//
// The last row, "l" to "i", maps one letter and is applied as the text is
// copied, 16 bytes at a time. The rows before it are looked for all at once,
// a block of positions at a time, by the first two letters of each and then
// by the third; the text is copied up to the run of letters around a place
// that passes, and the run's slang is written instead of it, once. A short
// run's slang is kept for the next time the same word comes; otherwise one
// automaton finds the rows in the run, and around each occurrence a window
// of the run gets the rows one after another, as the rows would go over the
// whole text.
static_assert(kSlangRows.back().find == "l" && kSlangRows.back().replacement == "i");
constexpr std::size_t kSearchedRows = kSlangRows.size() - 1;
static_assert(kSearchedRows <= 32, "the rows found are kept in a 32-bit mask");

static_assert(std::all_of(kSlangRows.begin(), kSlangRows.end(), [](const SlangRow& row) {
    const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto letterOrDigit = [&](char c) { return letter(c) || (c >= '0' && c <= '9'); };
    return !row.find.empty() && !row.replacement.empty() &&
           std::all_of(row.find.begin(), row.find.end(), letter) &&
           std::all_of(row.replacement.begin(), row.replacement.end(), letterOrDigit);
}));

constexpr std::size_t kLongestFind = std::max_element(kSlangRows.begin(), kSlangRows.end(),
                                                      [](const SlangRow& a, const SlangRow& b) {
                                                          return a.find.size() < b.find.size();
                                                      })
                                         ->find.size();

// An occurrence that reaches across a window's side holds at most this many
// characters of the window.
//
// A window gives what the rows make of the whole run: its sides lie at least
// its reach from every occurrence in the given text, or at the run's ends.
// While no occurrence that the rows meet comes within kEdge of a side with
// letters beyond it, the kEdge letters inside that side stay as given; an
// occurrence reaching across it would then be made of given letters only,
// so it would be one of the given occurrences, which lie further in. The
// rows therefore meet the same occurrences in the window as in the run.
constexpr std::size_t kEdge = kLongestFind - 1;

// The ASCII letters as 0..25 whatever their case, every other byte kOther.
constexpr std::uint8_t kOther = 26;
constexpr auto kClassOf = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        classes[c] = static_cast<std::uint8_t>(c >= 'a' && c <= 'z'   ? c - 'a'
                                               : c >= 'A' && c <= 'Z' ? c - 'A'
                                                                      : kOther);
    }
    return classes;
}();

constexpr std::size_t kMaxStates = [] {
    std::size_t states = 1;
    for (std::size_t r = 0; r < kSearchedRows; ++r) {
        states += kSlangRows[r].find.size();
    }
    return states;
}();
static_assert(kMaxStates <= 256, "states are numbered in a byte");

// A deterministic automaton that finds every occurrence of every searched
// row (Aho and Corasick): after a letter, the state is the longest end of
// the text read so far that begins a row; any other byte takes it back to
// the start, 0. The states at which rows end are numbered last, from
// `firstFound` on, so one comparison tells that a row ended.
struct RowAutomaton {
    std::array<std::array<std::uint8_t, 27>, kMaxStates> next{};
    // The rows that end where the state is reached, and the longest of them.
    std::array<std::uint32_t, kMaxStates> rows{};
    std::array<std::uint8_t, kMaxStates> longest{};
    std::uint8_t firstFound = 0;
};

constexpr RowAutomaton BuildRowAutomaton() {
    std::array<std::array<int, 26>, kMaxStates> go{};
    for (auto& row : go) {
        row.fill(-1);
    }
    std::array<std::uint32_t, kMaxStates> rows{};
    std::array<std::uint8_t, kMaxStates> longest{};
    int states = 1;
    for (std::size_t r = 0; r < kSearchedRows; ++r) {
        int state = 0;
        for (const char c : kSlangRows[r].find) {
            int& to = go[state][c - 'a'];
            if (to < 0) {
                to = states++;
            }
            state = to;
        }
        rows[state] |= std::uint32_t{1} << r;
        longest[state] = static_cast<std::uint8_t>(kSlangRows[r].find.size());
    }
    // Breadth first, so a state's fallback is complete before the state.
    std::array<int, kMaxStates> fallback{};
    std::array<int, kMaxStates> queue{};
    int head = 0;
    int tail = 0;
    for (int& to : go[0]) {
        if (to < 0) {
            to = 0;
        } else {
            queue[tail++] = to;
        }
    }
    while (head < tail) {
        const int state = queue[head++];
        const int back = fallback[state];
        rows[state] |= rows[back];
        longest[state] = std::max(longest[state], longest[back]);
        for (int letter = 0; letter < 26; ++letter) {
            int& to = go[state][letter];
            if (to < 0) {
                to = go[back][letter];
            } else {
                fallback[to] = go[back][letter];
                queue[tail++] = to;
            }
        }
    }
    // Renumbered: the states without a row first, the start staying 0.
    std::array<int, kMaxStates> number{};
    int next = 0;
    for (int found = 0; found < 2; ++found) {
        for (int state = 0; state < states; ++state) {
            if ((longest[state] != 0) == (found == 1)) {
                number[state] = next++;
            }
        }
    }
    RowAutomaton automaton;
    automaton.firstFound = static_cast<std::uint8_t>(
        std::count(longest.begin(), longest.begin() + states, std::uint8_t{0}));
    for (int state = 0; state < states; ++state) {
        const auto to = static_cast<std::size_t>(number[state]);
        for (std::size_t letter = 0; letter < 26; ++letter) {
            automaton.next[to][letter] = static_cast<std::uint8_t>(number[go[state][letter]]);
        }
        automaton.next[to][kOther] = 0;
        automaton.rows[to] = rows[state];
        automaton.longest[to] = longest[state];
    }
    return automaton;
}

constexpr RowAutomaton kRows = BuildRowAutomaton();

// The test of a place by its first three bytes, after the vector test of
// the first two (or alone, without vectors): a byte's low five bits give
// an ASCII letter's place in the alphabet (1 to 26) whatever its case, and
// kStarts[first << 5 | second] holds, for the first two letters of searched
// rows, a bit for each letter that follows them in a longer row, or every
// bit for a row of two letters. A position where a row begins always passes;
// a few others pass too (other bytes share low bits with letters, and a
// longer row may go on differently), which costs only a look at their run.
constexpr std::uint32_t CodeOf(char c) {
    return static_cast<unsigned char>(c) & 31u;
}
constexpr auto kStarts = [] {
    std::array<std::uint32_t, 32 * 32> starts{};
    for (std::size_t r = 0; r < kSearchedRows; ++r) {
        const std::string_view find = kSlangRows[r].find;
        starts[CodeOf(find[0]) << 5 | CodeOf(find[1])] |=
            find.size() == 2 ? ~std::uint32_t{0} : std::uint32_t{1} << CodeOf(find[2]);
    }
    return starts;
}();

bool IsLetter(char c) {
    return kClassOf[static_cast<unsigned char>(c)] != kOther;
}

// Whether a searched row may begin at the first of the three `bytes` (see
// kStarts).
bool MayBegin(const char* bytes) {
    return ((kStarts[CodeOf(bytes[0]) << 5 | CodeOf(bytes[1])] >> CodeOf(bytes[2])) & 1) != 0;
}

#if defined(__SSE2__)
// The first two letters of the searched rows, by the first: seconds[k] has
// bit i set for each secondLetters[i] that follows firsts[k].
struct FirstPairs {
    std::array<char, 26> firsts{};
    std::array<std::uint32_t, 26> seconds{};
    std::size_t firstCount = 0;
    std::array<char, 26> secondLetters{};
    std::size_t secondCount = 0;
};

constexpr FirstPairs kFirstPairs = [] {
    FirstPairs pairs;
    for (std::size_t r = 0; r < kSearchedRows; ++r) {
        const char first = kSlangRows[r].find[0];
        const char second = kSlangRows[r].find[1];
        std::size_t k = 0;
        while (k < pairs.firstCount && pairs.firsts[k] != first) {
            ++k;
        }
        pairs.firstCount = std::max(pairs.firstCount, k + 1);
        pairs.firsts[k] = first;
        std::size_t i = 0;
        while (i < pairs.secondCount && pairs.secondLetters[i] != second) {
            ++i;
        }
        pairs.secondCount = std::max(pairs.secondCount, i + 1);
        pairs.secondLetters[i] = second;
        pairs.seconds[k] |= std::uint32_t{1} << i;
    }
    return pairs;
}();

#endif

// What a block of positions holds: bit j of `starts` is set where a row may
// begin at position j, bit j of `letters` where byte j is an ASCII letter.
struct BlockBits {
    std::uint64_t starts = 0;
    std::uint64_t letters = 0;
};

#if defined(__SSE2__)
// Blocks are looked at as vectors of bytes, 16 at a time, or 32 where the
// processor has AVX2 (outside Windows, whose compilers cannot keep 32-byte
// values on the stack aligned).
#if defined(__x86_64__) && !defined(_WIN32)
#define FADER_SLANG_AVX2 1
#endif

using Bytes16 = char __attribute__((vector_size(16)));
using SignedBytes16 = signed char __attribute__((vector_size(16)));
using Bytes32 = char __attribute__((vector_size(32)));
using SignedBytes32 = signed char __attribute__((vector_size(32)));

// Rows of 32 equal bytes, read as vectors of every width: each small
// letter, the case bit, and the two that move the letters to the smallest
// signed bytes.
constexpr std::size_t kCaseBit = 26;
constexpr std::size_t kToSmallest = 27;
constexpr std::size_t kSmallestPastZ = 28;
constexpr auto kSplats = [] {
    std::array<std::array<char, 32>, 29> splats{};
    for (std::size_t letter = 0; letter < 26; ++letter) {
        splats[letter].fill(static_cast<char>('a' + letter));
    }
    splats[kCaseBit].fill(0x20);
    splats[kToSmallest].fill(static_cast<char>(0x80 - 'a'));
    splats[kSmallestPastZ].fill(static_cast<char>(-0x80 + 26));
    return splats;
}();

// Reads row `which` of kSplats from `splats`. (Filled in place: a function
// that returns a 32-byte vector would need AVX for its own return.)
template <typename Bytes>
[[gnu::always_inline]] inline void Splat(Bytes& bytes, const char* splats, std::size_t which) {
    std::memcpy(&bytes, splats + which * kSplats[0].size(), sizeof bytes);
}

// For each byte, whether the first two letters of a searched row, in either
// case, are this byte and the next (starts), and whether it is an ASCII
// letter (letters): -1 where so, 0 where not. `bytes` holds a block and one
// more byte. (The case bit makes "A" to "Z" their small letters and no
// other byte a letter.)
template <typename Bytes, typename SignedBytes>
[[gnu::always_inline]] inline std::pair<Bytes, Bytes> LookAtBytes(const char* bytes) {
    Bytes first;
    Bytes second;
    Bytes splat;
    // The constants are read from memory, where a comparison takes them as
    // they are; known to the compiler, each would be built in three
    // instructions for every block.
    const char* splats = kSplats[0].data();
    asm("" : "+r"(splats));
    std::memcpy(&first, bytes, sizeof first);
    std::memcpy(&second, bytes + 1, sizeof second);
    Splat(splat, splats, kCaseBit);
    first |= splat;
    second |= splat;
    Bytes isSecond[kFirstPairs.secondCount];
#pragma GCC unroll 26
    for (std::size_t i = 0; i < kFirstPairs.secondCount; ++i) {
        Splat(splat, splats, static_cast<std::size_t>(kFirstPairs.secondLetters[i] - 'a'));
        isSecond[i] = second == splat;
    }
    Bytes found{};
#pragma GCC unroll 26
    for (std::size_t k = 0; k < kFirstPairs.firstCount; ++k) {
        Bytes follows{};
#pragma GCC unroll 26
        for (std::size_t i = 0; i < kFirstPairs.secondCount; ++i) {
            if (((kFirstPairs.seconds[k] >> i) & 1) != 0) {
                follows |= isSecond[i];
            }
        }
        Splat(splat, splats, static_cast<std::size_t>(kFirstPairs.firsts[k] - 'a'));
        found |= (first == splat) & follows;
    }
    // "a" to "z" moved to the 26 smallest signed bytes.
    Splat(splat, splats, kToSmallest);
    const auto shifted = reinterpret_cast<SignedBytes>(first + splat);
    SignedBytes pastZ;
    Splat(pastZ, splats, kSmallestPastZ);
    return {found, reinterpret_cast<Bytes>(shifted < pastZ)};
}

BlockBits LookAt16(const char* bytes) {
    const auto [found, letters] = LookAtBytes<Bytes16, SignedBytes16>(bytes);
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(found))),
            static_cast<std::uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(letters)))};
}

#if defined(FADER_SLANG_AVX2)
__attribute__((target("avx2"))) BlockBits LookAt32(const char* bytes) {
    const auto [found, letters] = LookAtBytes<Bytes32, SignedBytes32>(bytes);
    return {static_cast<std::uint32_t>(_mm256_movemask_epi8(reinterpret_cast<__m256i>(found))),
            static_cast<std::uint32_t>(_mm256_movemask_epi8(reinterpret_cast<__m256i>(letters)))};
}

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#endif
#else
BlockBits LookAt16(const char* bytes) {
    BlockBits bits;
    for (std::size_t j = 0; j < 16; ++j) {
        const bool pair = IsLetter(bytes[j]) && IsLetter(bytes[j + 1]) && MayBegin(bytes + j);
        bits.starts |= std::uint64_t{pair} << j;
        bits.letters |= std::uint64_t{IsLetter(bytes[j])} << j;
    }
    return bits;
}
#endif

// Where each searched row first begins in a text, as far as known: no
// occurrence of row r begins before first[r].
using FirstAt = std::array<std::size_t, kSearchedRows>;

// The automaton again for the loop that reads every byte of a run: each
// state is numbered by where its row of the table starts, so that the next
// state is one addition and one load away.
constexpr std::size_t kClasses = 27;
constexpr auto kNextAt = [] {
    std::array<std::uint16_t, kMaxStates * kClasses> next{};
    for (std::size_t state = 0; state < kMaxStates; ++state) {
        for (std::size_t c = 0; c < kClasses; ++c) {
            next[state * kClasses + c] =
                static_cast<std::uint16_t>(kRows.next[state][c] * kClasses);
        }
    }
    return next;
}();
constexpr std::size_t kFirstFoundAt = kRows.firstFound * kClasses;

// The searched rows that occur in the text; where each of them first
// begins goes in `first`.
std::uint32_t FindRows(std::string_view text, FirstAt& first) {
    std::uint32_t rows = 0;
    std::size_t stateAt = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        stateAt = kNextAt[stateAt + kClassOf[static_cast<unsigned char>(text[pos])]];
        if (stateAt < kFirstFoundAt) {
            continue;
        }
        const std::uint32_t found = kRows.rows[stateAt / kClasses];
        for (std::uint32_t fresh = found & ~rows; fresh != 0; fresh &= fresh - 1) {
            const auto r = static_cast<std::size_t>(std::countr_zero(fresh));
            first[r] = pos + 1 - kSlangRows[r].find.size();
        }
        rows |= found;
    }
    return rows;
}

// For each searched row, the later rows that its replacement could be part
// of: those that overlap it somewhere with the same letters.
constexpr auto kMayMake = [] {
    std::array<std::uint32_t, kSearchedRows> made{};
    for (std::size_t r = 0; r < kSearchedRows; ++r) {
        const std::string_view replacement = kSlangRows[r].replacement;
        for (std::size_t later = r + 1; later < kSearchedRows; ++later) {
            const std::string_view find = kSlangRows[later].find;
            // `find` begins at `offset` of the replacement, and overlaps it.
            const auto size = static_cast<std::ptrdiff_t>(replacement.size());
            for (auto offset = 1 - static_cast<std::ptrdiff_t>(find.size()); offset < size;
                 ++offset) {
                bool same = true;
                for (std::size_t k = 0; k < find.size(); ++k) {
                    const std::ptrdiff_t at = offset + static_cast<std::ptrdiff_t>(k);
                    if (at >= 0 && at < size &&
                        replacement[static_cast<std::size_t>(at)] != find[k]) {
                        same = false;
                    }
                }
                if (same) {
                    made[r] |= std::uint32_t{1} << later;
                }
            }
        }
    }
    return made;
}();

// Every byte with the last row applied: "l" and "L" become "i".
constexpr auto kLastRow = [] {
    std::array<char, 256> bytes{};
    for (int c = 0; c < 256; ++c) {
        bytes[c] = c == 'l' || c == 'L' ? 'i' : static_cast<char>(c);
    }
    return bytes;
}();

#if defined(__SSE2__)
// Writes 16 bytes from `from` to `to` with the last row applied.
void CopyLastRow16(char* to, const char* from) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    // Only "l" and "L" are "l" with the case bit set.
    const __m128i isL =
        _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), _mm_set1_epi8('l'));
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(to),
        _mm_or_si128(_mm_andnot_si128(isL, bytes), _mm_and_si128(isL, _mm_set1_epi8('i'))));
}
#endif

// Writes `size` bytes from `from` to `to` with the last row applied. While
// 16 bytes can be read before `readEnd` they go 16 at a time, so up to 15
// bytes past to + size may be written too.
void CopyLastRow(char* to, const char* from, std::size_t size, const char* readEnd) {
    std::size_t done = 0;
#if defined(__SSE2__)
    for (; done < size && readEnd - (from + done) >= 16; done += 16) {
        CopyLastRow16(to + done, from + done);
    }
#else
    static_cast<void>(readEnd);
#endif
    for (; done < size; ++done) {
        to[done] = kLastRow[static_cast<unsigned char>(from[done])];
    }
}

// CopyLastRow from a text followed by at least 16 bytes that may be read:
// whole blocks of 16, so up to 15 bytes past to + size are written too.
void CopyLastRowPadded(char* to, const char* from, std::size_t size) {
#if defined(__SSE2__)
    std::size_t done = 0;
    do {
        CopyLastRow16(to + done, from + done);
        done += 16;
    } while (done < size);
#else
    CopyLastRow(to, from, size, from + size);
#endif
}

// Appends the text with the last row applied.
void AppendLastRow(std::string& out, std::string_view text) {
    const std::size_t end = out.size();
    out.resize(end + text.size());
    CopyLastRow(out.data() + end, text.data(), text.size(), text.data() + text.size());
}

// Where one occurrence lies in its run.
struct Span {
    std::size_t begin;
    std::size_t end;
};

// The buffers of a conversion, kept from run to run.
struct Scratch {
    std::string text;
    std::string next;
    std::vector<Span> found;
    std::vector<Span> windows;
    std::vector<std::string> results;
};

// Where `find` (small letters) occurs in `text` from `from` on, whatever the
// case of the text. The text is a window of a run of letters with rows
// applied, so it holds only ASCII letters and digits: c | 0x20 is the small
// form of each of them, and no digit is a letter.
std::size_t FindFolded(std::string_view text, std::string_view find, std::size_t from) {
    const std::size_t size = text.size();
    for (std::size_t at = from; at + find.size() <= size; ++at) {
        std::size_t matched = 0;
        while (matched < find.size() && (text[at + matched] | 0x20) == find[matched]) {
            ++matched;
        }
        if (matched == find.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Applies the searched rows in order to scratch.text, starting from `rows`,
// the rows it holds, which begin where `first` tells. A side that is not
// `hard` has text beyond it: an occurrence that comes within kEdge of it
// could reach across, and the window is then too small (false).
bool ApplyRows(Scratch& s, std::uint32_t rows, FirstAt& first, bool hardLeft, bool hardRight) {
    while (rows != 0) {
        const auto r = static_cast<std::size_t>(std::countr_zero(rows));
        rows &= rows - 1;
        const SlangRow& row = kSlangRows[r];
        std::size_t at = FindFolded(s.text, row.find, first[r]);
        if (at == std::string_view::npos) {
            // An earlier row took this one's occurrences away.
            continue;
        }
        const std::size_t size = s.text.size();
        const std::size_t firstAt = at;
        s.next.clear();
        std::size_t copied = 0;
        // Left to right, on behind each occurrence, as ReplaceIgnoringCase.
        for (; at != std::string_view::npos; at = FindFolded(s.text, row.find, copied)) {
            const std::size_t end = at + row.find.size();
            if ((!hardLeft && at < kEdge) || (!hardRight && end + kEdge > size)) {
                return false;
            }
            s.next.append(s.text, copied, at - copied).append(row.replacement);
            copied = end;
        }
        const std::size_t lastEnd = s.next.size();
        s.next.append(s.text, copied);
        s.text.swap(s.next);
        // The text before the first replacement is as it was, so a row that
        // begins before `changed` began there before.
        const std::size_t changed = firstAt > kEdge ? firstAt - kEdge : 0;
        for (std::uint32_t left = rows; left != 0; left &= left - 1) {
            std::size_t& from = first[static_cast<std::size_t>(std::countr_zero(left))];
            from = std::min(from, changed);
        }
        // A replacement can make an occurrence of a later row, which then
        // overlaps it.
        const std::uint32_t mayMake = kMayMake[r] & ~rows;
        if (mayMake != 0) {
            FirstAt made;
            const std::size_t scanned = std::min(s.text.size(), lastEnd + kEdge);
            const std::uint32_t found =
                FindRows(std::string_view(s.text).substr(changed, scanned - changed), made) &
                mayMake;
            for (std::uint32_t left = found; left != 0; left &= left - 1) {
                first[static_cast<std::size_t>(std::countr_zero(left))] = changed;
            }
            rows |= found;
        }
    }
    return true;
}

// Appends the slang of a run of ASCII letters, in which no row begins before
// `firstRow`. A run of up to four reaches is one window.
void AppendRunSlang(std::string& out, std::string_view run, std::size_t firstRow, std::size_t reach,
                    Scratch& s) {
    FirstAt firstAt;
    if (run.size() <= 4 * reach) {
        const std::uint32_t rows = FindRows(run.substr(firstRow), firstAt);
        for (std::uint32_t left = rows; left != 0; left &= left - 1) {
            firstAt[static_cast<std::size_t>(std::countr_zero(left))] += firstRow;
        }
        if (rows == 0) {
            AppendLastRow(out, run);
            return;
        }
        s.text.assign(run);
        ApplyRows(s, rows, firstAt, true, true);
        AppendLastRow(out, s.text);
        return;
    }
    // Where the rows occur: each occurrence, as the longest row that ends at
    // its end.
    s.found.clear();
    std::uint8_t state = 0;
    for (std::size_t pos = firstRow; pos < run.size(); ++pos) {
        state = kRows.next[state][kClassOf[static_cast<unsigned char>(run[pos])]];
        if (state >= kRows.firstFound) {
            s.found.push_back({pos + 1 - kRows.longest[state], pos + 1});
        }
    }
    // Each occurrence gets `reach` letters on either side; windows that meet
    // become one.
    std::vector<Span>& windows = s.windows;
    windows.clear();
    for (const Span& found : s.found) {
        Span window{found.begin > reach ? found.begin - reach : 0,
                    std::min(run.size(), found.end + reach)};
        while (!windows.empty() && windows.back().end >= window.begin) {
            window = {std::min(window.begin, windows.back().begin),
                      std::max(window.end, windows.back().end)};
            windows.pop_back();
        }
        windows.push_back(window);
    }
    // A window in which the rows come near an edge with letters beyond it
    // grows by its own size on both sides, taking in the windows it meets,
    // until they stay clear of its edges or it reaches the run's ends.
    std::vector<std::string>& results = s.results;
    results.resize(windows.size());
    for (std::size_t i = 0; i < windows.size();) {
        Span& window = windows[i];
        s.text.assign(run.substr(window.begin, window.end - window.begin));
        if (ApplyRows(s, FindRows(s.text, firstAt), firstAt, window.begin == 0,
                      window.end == run.size())) {
            results[i].swap(s.text);
            ++i;
            continue;
        }
        const std::size_t grow = window.end - window.begin;
        Span grown{window.begin > grow ? window.begin - grow : 0,
                   std::min(run.size(), window.end + grow)};
        std::size_t first = i;
        while (first > 0 && windows[first - 1].end >= grown.begin) {
            --first;
            grown.begin = std::min(grown.begin, windows[first].begin);
        }
        std::size_t last = i + 1;
        while (last < windows.size() && windows[last].begin <= grown.end) {
            grown.end = std::max(grown.end, windows[last].end);
            ++last;
        }
        windows.erase(windows.begin() + static_cast<std::ptrdiff_t>(first + 1),
                      windows.begin() + static_cast<std::ptrdiff_t>(last));
        results.erase(results.begin() + static_cast<std::ptrdiff_t>(first + 1),
                      results.begin() + static_cast<std::ptrdiff_t>(last));
        windows[first] = grown;
        i = first;
    }
    std::size_t copied = 0;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        AppendLastRow(out, run.substr(copied, windows[i].begin - copied));
        AppendLastRow(out, results[i]);
        copied = windows[i].end;
    }
    AppendLastRow(out, run.substr(copied));
}

// A short run that holds a row is one window, and the same words come
// back again and again in chat: their slang is kept, by the run's bytes, in
// a table of this many places, in pairs: a run goes to the first place of
// its pair, and the run that was there moves to the second (so two words
// that share a pair do not keep pushing each other out).
constexpr std::size_t kCachedRunsLog2 = 10;
constexpr std::size_t kCachedRuns = std::size_t{1} << kCachedRunsLog2;
// Runs up to this long are kept, as two words that hold all their bytes.
constexpr std::size_t kLongestCachedRun = 16;
// The room for a kept run's slang: a longer slang is worked out every time.
constexpr std::size_t kCachedSlang = 40;

struct RunKey {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
};

template <typename Word>
std::uint64_t Load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// For each size of a run up to kLongestCachedRun, the bits of its bytes in
// the first and the second word of its key.
constexpr auto kKeyMasks = [] {
    const auto ones = [](std::size_t bytes) {
        return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
    };
    std::array<RunKey, kLongestCachedRun + 1> masks{};
    for (std::size_t size = 0; size <= kLongestCachedRun; ++size) {
        masks[size] = {ones(size), ones(size > 8 ? size - 8 : 0)};
    }
    return masks;
}();

// The run's bytes, and zero bytes up to kLongestCachedRun, as two words.
// The run is followed by at least that many bytes that may be read.
RunKey KeyOf(std::string_view run) {
    const RunKey& mask = kKeyMasks[run.size()];
    return {Load<std::uint64_t>(run.data()) & mask.first,
            Load<std::uint64_t>(run.data() + 8) & mask.last};
}

// A run holds no zero byte, so its key tells its size too.
std::size_t CachePlace(const RunKey& key) {
    const std::uint64_t mixed =
        (key.first ^ (key.last * 0x9E3779B97F4A7C15u)) * 0xD6E8FEB86659FD93u;
    return static_cast<std::size_t>(mixed >> (64 - kCachedRunsLog2)) & ~std::size_t{1};
}

struct CachedRun {
    RunKey key;  // all zero while the place is empty, which no run's key is
    std::uint32_t slangSize = 0;
    std::array<char, kCachedSlang> slang{};

    bool Holds(const RunKey& run) const { return key.first == run.first && key.last == run.last; }
};

// The zero bytes after a text being converted: a block reads its width and
// two bytes more, a key kLongestCachedRun bytes, a copy 16.
constexpr std::size_t kPadding = 64;
static_assert(kPadding >= 32 + 2 && kPadding >= kLongestCachedRun);

// Output past what is written is kept at least this large: a copy may write
// a whole block of 16 bytes, or a kept slang's whole room, past its end.
constexpr std::size_t kSlack = kCachedSlang;
static_assert(kSlack >= 16);

}  // namespace

struct SlangConverter::State {
    State(std::size_t windowReach, std::size_t blockWidth)
        : reach(windowReach), width(blockWidth) {}

    std::size_t reach;
    std::size_t width;  // of the blocks the text is looked at in
    Scratch scratch;
    std::string slang;   // of the last run worked out
    std::string padded;  // the text being converted, and kPadding zero bytes
    std::unique_ptr<CachedRun[]> cache;
};

SlangConverter::SlangConverter(std::size_t reach, bool wideBlocks) {
#if defined(FADER_SLANG_AVX2)
    static const bool hasAvx2 = HasAvx2();
    const std::size_t width = wideBlocks && hasAvx2 ? 32 : 16;
#else
    static_cast<void>(wideBlocks);
    const std::size_t width = 16;
#endif
    state_ = std::make_unique<State>(std::max(reach, kEdge + 1), width);
}

SlangConverter::~SlangConverter() = default;

void SlangConverter::Append(std::string& out, std::string_view text) {
    // The text is copied, followed by kPadding zero bytes (which no letter
    // has), so that a block, a key or a copy may read past its end. It is
    // looked at a block of positions at a time, and written with the last
    // row applied up to each run of letters where a row may begin; the
    // run's slang is written instead of it, and the copy goes on behind it.
    // The output keeps room for the rest of the text and kSlack past `at`,
    // where it goes on. (Locals only: a store of a char could change
    // anything the compiler would otherwise have to read again.)
    State& state = *state_;
    const std::size_t size = text.size();
    state.padded.resize(size + kPadding);
    char* const in = state.padded.data();
    std::memcpy(in, text.data(), size);
    std::memset(in + size, 0, kPadding);
    std::size_t at = out.size();
    out.resize(at + size + kSlack);
    char* to = out.data();
    const auto makeRoom = [&](std::size_t rest) {
        if (out.size() < at + rest + kSlack) {
            out.resize(at + rest + kSlack);
            to = out.data();
        }
    };
    const CachedRun* cache = state.cache.get();
    std::size_t copied = 0;  // the text before this is written
    const std::size_t width = state.width;
    const std::uint64_t blockBits = (std::uint64_t{1} << width) - 1;
    for (std::size_t block = 0; block < size;) {
        const char* const bytes = in + block;
        // Where the last run worked on ended, or the next block.
        std::size_t next = block + width;
#if defined(FADER_SLANG_AVX2)
        auto [starts, letters] = width == 32 ? LookAt32(bytes) : LookAt16(bytes);
#else
        auto [starts, letters] = LookAt16(bytes);
#endif
        const std::uint64_t others = ~letters & blockBits;
        // The pairs that pass, also by their third letter, are found first:
        // a test of each in the loop below would be guessed wrong often.
        std::uint64_t pairs = starts;
        starts = 0;
        for (; pairs != 0; pairs &= pairs - 1) {
            const auto j = static_cast<std::size_t>(std::countr_zero(pairs));
            starts |= std::uint64_t{MayBegin(bytes + j)} << j;
        }
        while (starts != 0) {
            const auto j = static_cast<std::size_t>(std::countr_zero(starts));
            starts &= starts - 1;
            // The run of letters around the start. Its letters before the
            // start lie behind what is written, since every run worked on so
            // far ended at a byte that is no letter.
            std::size_t begin = copied;
            if (const std::uint64_t before = others & ((std::uint64_t{1} << j) - 1); before != 0) {
                begin = block + static_cast<std::size_t>(std::bit_width(before));
            } else {
                begin = block + j;
                while (begin > copied && IsLetter(in[begin - 1])) {
                    --begin;
                }
            }
            std::size_t end = block + width;
            if (const std::uint64_t after = others >> j; after != 0) {
                end = block + j + static_cast<std::size_t>(std::countr_zero(after));
            } else {
                while (IsLetter(in[end])) {
                    ++end;
                }
            }
            CopyLastRowPadded(to + at, in + copied, begin - copied);
            at += begin - copied;
            copied = end;
            const std::string_view run(in + begin, end - begin);
            const bool kept = run.size() <= kLongestCachedRun;
            const RunKey key = kept ? KeyOf(run) : RunKey{};
            const CachedRun* hit = nullptr;
            // (No table is made before the first run is kept: a text without
            // a row needs none.)
            if (kept && cache != nullptr) {
                const CachedRun* const pair = &cache[CachePlace(key)];
                hit = pair[0].Holds(key) ? pair : pair[1].Holds(key) ? pair + 1 : nullptr;
            }
            if (hit != nullptr) {
                // The whole room is copied: the output has kSlack to spare.
                std::memcpy(to + at, hit->slang.data(), kCachedSlang);
                at += hit->slangSize;
                makeRoom(size - end);
            } else {
                const std::string_view slang = RunSlang(run, block + j - begin);
                if (kept && slang.size() <= kCachedSlang) {
                    if (cache == nullptr) {
                        state.cache = std::make_unique<CachedRun[]>(kCachedRuns);
                        cache = state.cache.get();
                    }
                    CachedRun* const pair = &state.cache[CachePlace(key)];
                    pair[1] = pair[0];
                    pair[0].key = key;
                    pair[0].slangSize = static_cast<std::uint32_t>(slang.size());
                    std::memcpy(pair[0].slang.data(), slang.data(), slang.size());
                }
                makeRoom(slang.size() + (size - end));
                std::memcpy(to + at, slang.data(), slang.size());
                at += slang.size();
            }
            if (end >= block + width) {
                next = end;
                break;
            }
            starts &= ~std::uint64_t{0} << (end - block);
        }
        block = next;
    }
    CopyLastRowPadded(to + at, in + copied, size - copied);
    out.resize(at + size - copied);
}

std::string_view SlangConverter::RunSlang(std::string_view run, std::size_t firstRow) {
    State& state = *state_;
    state.slang.clear();
    AppendRunSlang(state.slang, run, firstRow, state.reach, state.scratch);
    return state.slang;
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
