#include "effects/slang.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/utf8.h"

namespace effects {

namespace {

// Every row finds only ASCII letters, and no replacement holds another
// character but ASCII letters and digits. Lower-casing keeps every other
// character what it was and never makes an ASCII letter of it, and an ASCII
// byte is always a character of its own. So every character that is not an
// ASCII letter stays where it is through all the rows, and no occurrence
// of a row ever reaches across it: the rows can be applied to each run of
// ASCII letters on its own.
//
// The last row, "l" to "i", maps one letter and is applied as the run is
// copied. The rows before it are searched all at once, with one automaton;
// a run that holds none of them is copied as it is read. Around each
// occurrence a window of the run gets the rows one after another, as the
// rows would go over the whole text.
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

// The same automaton for the loop that reads every byte: each state is
// numbered by where its row of the table starts, so that the next state is
// one addition and one load away.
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

// The searched rows that occur in the text.
std::uint32_t RowsIn(std::string_view text) {
    std::uint32_t rows = 0;
    std::uint8_t state = 0;
    for (const char c : text) {
        state = kRows.next[state][kClassOf[static_cast<unsigned char>(c)]];
        rows |= kRows.rows[state];
    }
    return rows;
}

// Every byte with the last row applied: "l" and "L" become "i".
constexpr auto kLastRow = [] {
    std::array<char, 256> bytes{};
    for (int c = 0; c < 256; ++c) {
        bytes[c] = c == 'l' || c == 'L' ? 'i' : static_cast<char>(c);
    }
    return bytes;
}();

// Appends the text with the last row applied.
void AppendLastRow(std::string& out, std::string_view text) {
    for (const char c : text) {
        out += kLastRow[static_cast<unsigned char>(c)];
    }
}

// Where one occurrence lies in its run.
struct Span {
    std::size_t begin;
    std::size_t end;
};

// The buffers of a conversion, kept from run to run.
struct Scratch {
    std::string text;
    std::string lower;
    std::string nextText;
    std::string nextLower;
    std::vector<Span> found;
    std::vector<Span> windows;
    std::vector<std::string> results;
};

// Applies the searched rows in order to scratch.text (lower-cased in
// scratch.lower), starting from `rows`, the rows it holds. A side that is not
// `hard` has text beyond it: an occurrence that comes within kEdge of it
// could reach across, and the window is then too small (false).
bool ApplyRows(Scratch& s, std::uint32_t rows, bool hardLeft, bool hardRight) {
    while (rows != 0) {
        const int r = std::countr_zero(rows);
        rows &= rows - 1;
        const SlangRow& row = kSlangRows[static_cast<std::size_t>(r)];
        const std::size_t size = s.lower.size();
        s.nextText.clear();
        s.nextLower.clear();
        std::size_t copied = 0;
        // Left to right, on behind each occurrence, as ReplaceIgnoringCase.
        for (std::size_t at = s.lower.find(row.find); at != std::string::npos;
             at = s.lower.find(row.find, copied)) {
            const std::size_t end = at + row.find.size();
            if ((!hardLeft && at < kEdge) || (!hardRight && end + kEdge > size)) {
                return false;
            }
            s.nextText.append(s.text, copied, at - copied).append(row.replacement);
            s.nextLower.append(s.lower, copied, at - copied).append(row.replacement);
            copied = end;
        }
        if (copied == 0) {
            // An earlier row took this one's occurrences away.
            continue;
        }
        s.nextText.append(s.text, copied);
        s.nextLower.append(s.lower, copied);
        s.text.swap(s.nextText);
        s.lower.swap(s.nextLower);
        // A replacement can make an occurrence of a later row.
        rows |= RowsIn(s.lower) & ~((std::uint32_t{2} << r) - 1);
    }
    return true;
}

void LoadWindow(Scratch& s, std::string_view text) {
    s.text.assign(text);
    s.lower.assign(text);
    for (char& c : s.lower) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
}

// Appends the slang of a run of ASCII letters. A run of up to four reaches
// is one window.
void AppendRunSlang(std::string& out, std::string_view run, std::size_t reach, Scratch& s) {
    if (run.size() <= 4 * reach) {
        LoadWindow(s, run);
        ApplyRows(s, RowsIn(s.lower), true, true);
        AppendLastRow(out, s.text);
        return;
    }
    // Where the rows occur: each occurrence, as the longest row that ends at
    // its end.
    s.found.clear();
    std::uint8_t state = 0;
    for (std::size_t pos = 0; pos < run.size(); ++pos) {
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
        LoadWindow(s, run.substr(window.begin, window.end - window.begin));
        if (ApplyRows(s, RowsIn(s.lower), window.begin == 0, window.end == run.size())) {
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

// A short run that holds a row is one window, and the same words come
// back again and again in chat: their slang is kept, by the run's bytes, in
// a table of this many places, each holding the last run that came to it.
constexpr std::size_t kCachedRuns = 1024;
// Runs up to this long are kept (a short string holds them without an
// allocation).
constexpr std::size_t kLongestCachedRun = 15;

struct CachedRun {
    std::string run;
    std::string slang;
};

std::size_t CachePlace(std::string_view run) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : run) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash % kCachedRuns;
}

}  // namespace

struct SlangConverter::State {
    explicit State(std::size_t windowReach) : reach(windowReach) {}

    std::size_t reach;
    Scratch scratch;
    std::string slang;  // of the last long run
    std::vector<CachedRun> cache;
};

SlangConverter::SlangConverter(std::size_t reach)
    : state_(std::make_unique<State>(std::max(reach, kEdge + 1))) {}

SlangConverter::~SlangConverter() = default;

void SlangConverter::Append(std::string& out, std::string_view text) {
    // Every byte is written as it is read, with the last row applied; where
    // a row ends, the run of letters it lies in is written again, whole.
    // (Local pointers: a store of a char could change anything the compiler
    // would otherwise have to read again.)
    const std::size_t size = text.size();
    const auto* const in = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t end = out.size();
    out.resize(end + size);
    char* to = out.data();
    std::size_t runBegin = 0;       // in the text
    std::size_t runBeginOut = end;  // in the output
    std::size_t stateAt = 0;
    for (std::size_t pos = 0; pos < size; ++pos) {
        const std::uint8_t c = kClassOf[in[pos]];
        if (c == kOther) {
            runBegin = pos + 1;
            runBeginOut = end + 1;
        }
        to[end++] = kLastRow[in[pos]];
        stateAt = kNextAt[stateAt + c];
        if (stateAt < kFirstFoundAt) {
            continue;
        }
        std::size_t runEnd = pos + 1;
        while (runEnd < size && kClassOf[in[runEnd]] != kOther) {
            ++runEnd;
        }
        const std::string_view slang = RunSlang(text.substr(runBegin, runEnd - runBegin));
        const std::size_t needed = runBeginOut + slang.size() + (size - runEnd);
        if (needed > out.size()) {
            out.resize(needed);
            to = out.data();
        }
        std::memcpy(to + runBeginOut, slang.data(), slang.size());
        end = runBeginOut + slang.size();
        // On at the byte that ends the run, which is no letter.
        pos = runEnd - 1;
        stateAt = 0;
    }
    out.resize(end);
}

std::string_view SlangConverter::RunSlang(std::string_view run) {
    State& state = *state_;
    if (run.size() > kLongestCachedRun) {
        state.slang.clear();
        AppendRunSlang(state.slang, run, state.reach, state.scratch);
        return state.slang;
    }
    if (state.cache.empty()) {
        // Made when first needed: a text without a row needs none.
        state.cache.resize(kCachedRuns);
    }
    CachedRun& cached = state.cache[CachePlace(run)];
    if (cached.run != run) {
        cached.run.assign(run);
        cached.slang.clear();
        AppendRunSlang(cached.slang, run, state.reach, state.scratch);
    }
    return cached.slang;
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
    const std::string lowerText = core::ToLower(text);
    const std::string lowerFind = core::ToLower(find);
    // Lower-casing keeps every character's byte length, so positions in the
    // lower-cased copy are positions in the text.
    std::string result;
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
            result.append(text.substr(copied, pos - copied));
            result.append(replacement);
            pos += lowerFind.size();
            copied = pos;
        } else if (pos == at) {
            pos += core::CharSize(lowerText, pos);
        }
        // else the bytes matched from inside a character: on from the next one
    }
    result.append(text.substr(copied));
    return result;
}

}  // namespace effects
