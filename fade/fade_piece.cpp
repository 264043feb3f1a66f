#include "fade/fade_piece.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#include "core/utf8.h"
#include "fade/fade_batch_sse2.h"
#include "fade/fade_channel.h"

namespace fade {

namespace {

constexpr std::string_view kWavyTags[] = {"<sup>", "</sup>", "<sub>", "</sub>"};

// The color tag with its six digits and ">".
constexpr std::size_t kColorTagSize = kColorTagOpen.size() + 7;
static_assert(kColorTagSize + 1 == kByteSegmentSize);
static_assert(kColorTagOpen == "<Font Color=#" && kTagDigits == kColorTagOpen.size());
static_assert(std::endian::native == std::endian::little);

// Adds component c's digits to the tags of the batch of n characters from
// k0. `value` and `change` carry the component from batch to batch: the
// value of the last character worked out, and where it may change next.
template <typename Real>
void AddComponent(const Channel<Real>& channel, std::size_t c, std::int32_t k0, std::int32_t n,
                  std::int16_t& value, std::int32_t& change, TagWords& words) {
    if (ChangesOften(channel)) {
        AddComponentBatch(channel, c, k0, n, words);
        return;
    }
    const DigitBits& bits = kDigitBits[c];
    for (std::int32_t i = 0; i < n;) {
        if (k0 + i == change) {
            value = channel.At(change);
            change = channel.NextChange(change, value);
        }
        const std::int32_t runEnd = std::min(change - k0, n);
        const std::uint32_t first = bits.first[static_cast<std::uint8_t>(value)];
        const std::uint32_t second = bits.second[static_cast<std::uint8_t>(value)];
        for (; i < runEnd; ++i) {
            words.first[i] |= first;
            words.second[i] |= second;
        }
    }
}

std::string_view NextWavyTag(WavyCounter& counter) {
    counter.value = static_cast<std::int16_t>(counter.value >= 4 ? 1 : counter.value + 1);
    return kWavyTags[counter.value - 1];
}

// Bytes of the wavy tags that the next `count` characters get: "<sup>" and
// "<sub>" have five, the closing tags six, and the counter alternates between
// the two kinds, starting from wherever it stands.
std::size_t WavyTagBytes(std::size_t count, WavyCounter counter) {
    const std::size_t closing = counter.value % 2 == 0 ? count / 2 : (count + 1) / 2;
    return count * 5 + closing;
}

// Components outside 0..255 (only the ByRgb fades can be given them) may
// need more than six digits: each segment is built on its own.
template <typename Real>
void AppendWideSegments(std::string& out, std::string_view piece, std::int32_t charCount,
                        Components start, Components end, bool wavyOn, WavyCounter& counter) {
    const Channel<Real> channels[3] = {{start.red, end.red, charCount},
                                       {start.green, end.green, charCount},
                                       {start.blue, end.blue, charCount}};
    std::size_t pos = 0;
    for (std::int32_t k = 1; k <= charCount; ++k) {
        const std::size_t size = core::CharSize(piece, pos);
        out += ColorTag(channels[0].At(k), channels[1].At(k), channels[2].At(k));
        if (wavyOn) {
            out += NextWavyTag(counter);
        }
        out += piece.substr(pos, size);
        pos += size;
    }
}

}  // namespace

std::string ColorTag(std::int16_t red, std::int16_t green, std::int16_t blue) {
    std::string tag(kColorTagOpen);
    tag += HtmlColorHex(red, green, blue);
    tag += '>';
    return tag;
}

std::size_t SixDigitFadeSize(std::size_t charCount, std::size_t pieceBytes, std::int16_t wavy,
                             WavyCounter counter) {
    const std::size_t size = charCount * kColorTagSize + pieceBytes;
    return wavy == kWavyOn ? size + WavyTagBytes(charCount, counter) : size;
}

template <typename Real>
char* WriteFadePiece(char* p, std::string_view piece, std::size_t charCount, Components start,
                     Components end, std::int16_t wavy, WavyCounter& counter) {
    if (charCount == 0) {
        return p;
    }
    const auto m = static_cast<std::int32_t>(charCount);
    const Channel<Real> channels[3] = {
        {start.red, end.red, m}, {start.green, end.green, m}, {start.blue, end.blue, m}};
    return WriteFadePiece(p, piece, m, channels, wavy, counter);
}

template <typename Real>
char* WriteFadePiece(char* p, std::string_view piece, std::int32_t m,
                     const Channel<Real> (&channels)[3], std::int16_t wavy, WavyCounter& counter) {
    const auto charCount = static_cast<std::size_t>(m);
    const bool wavyOn = wavy == kWavyOn;
    // As many characters as bytes: every character is one byte.
    const bool byteChars = !wavyOn && piece.size() == charCount;
    const char* text = piece.data();

    const auto oftenOrConstant = [](const Channel<Real>& c) {
        return c.IsConstant() || ChangesOften(c);
    };
    if (byteChars && std::all_of(std::begin(channels), std::end(channels), oftenOrConstant) &&
        !std::all_of(std::begin(channels), std::end(channels),
                     [](const Channel<Real>& c) { return c.IsConstant(); })) {
        return WriteFadedByteSegments(p, text, m, channels);
    }

    std::uint32_t firstBase = kFirstBase;
    std::uint32_t secondBase = kSecondBase;
    // A component that never changes is part of every tag from the start.
    bool varies[3] = {};
    for (std::size_t c = 0; c < 3; ++c) {
        varies[c] = !channels[c].IsConstant();
        if (!varies[c]) {
            const auto v = static_cast<std::uint8_t>(channels[c].ConstantValue());
            firstBase |= kDigitBits[c].first[v];
            secondBase |= kDigitBits[c].second[v];
        }
    }
    std::int16_t values[3] = {};
    std::int32_t changes[3] = {1, 1, 1};
    // Writes the segment of the next character, its tag's digit words
    // `first` and `second`: the 16 bytes that start every tag, then the
    // digits, ">" and the byte after the tag, which is an ASCII character
    // without a wavy tag, or is overwritten by what follows.
    const auto writeSegment = [&](std::uint32_t first, std::uint32_t second, auto wavyTags) {
        std::memcpy(p, &kTagHeadLow, 8);
        std::memcpy(p + 8, &kTagHeadHigh, 8);
        const auto c = static_cast<unsigned char>(*text);
        const std::uint64_t digits = first | std::uint64_t{second} << 32;
        if (!wavyTags && c < 0x80) {
            const std::uint64_t last = digits | std::uint64_t{c} << 56;
            std::memcpy(p + kTagDigits, &last, 8);
            p += kColorTagSize + 1;
            ++text;
            return;
        }
        std::memcpy(p + kTagDigits, &digits, 8);
        p += kColorTagSize;
        if (wavyTags) {
            const std::string_view wavyTag = NextWavyTag(counter);
            std::memcpy(p, wavyTag.data(), wavyTag.size());
            p += wavyTag.size();
        }
        if (c < 0x80) {
            *p++ = *text++;
        } else {
            const std::size_t bytes =
                core::MultiByteCharSize(piece, static_cast<std::size_t>(text - piece.data()));
            std::memcpy(p, text, bytes);
            p += bytes;
            text += bytes;
        }
    };
    // Writes the segments of the next n characters, the digit words of the
    // i-th of them coming from first(i) and second(i); the test for the wavy
    // tags is made once.
    const auto writeSegments = [&](std::int32_t n, auto first, auto second) {
        if (wavyOn) {
            for (std::int32_t i = 0; i < n; ++i) {
                writeSegment(first(i), second(i), std::true_type{});
            }
        } else {
            for (std::int32_t i = 0; i < n; ++i) {
                writeSegment(first(i), second(i), std::false_type{});
            }
        }
    };
    const bool anyOften = std::any_of(std::begin(channels), std::end(channels),
                                      [](const Channel<Real>& c) { return ChangesOften(c); });
    if (!anyOften) {
        // Every tag holds from one change of a component to the next.
        for (std::int32_t k = 1; k <= m;) {
            std::uint32_t first = firstBase;
            std::uint32_t second = secondBase;
            std::int32_t next = m + 1;
            for (std::size_t c = 0; c < 3; ++c) {
                if (varies[c]) {
                    if (changes[c] == k) {
                        values[c] = channels[c].At(k);
                        changes[c] = channels[c].NextChange(k, values[c]);
                    }
                    first |= kDigitBits[c].first[static_cast<std::uint8_t>(values[c])];
                    second |= kDigitBits[c].second[static_cast<std::uint8_t>(values[c])];
                    next = std::min(next, changes[c]);
                }
            }
            const std::int32_t n = next - k;
            if (byteChars) {
                p = WriteByteSegments(p, text, n, first, second);
                text += n;
            } else {
                writeSegments(
                    n, [first](std::int32_t) { return first; },
                    [second](std::int32_t) { return second; });
            }
            k = next;
        }
        return p;
    }
    TagWords words;
    for (std::int32_t k0 = 1; k0 <= m; k0 += kBatch) {
        const std::int32_t n = std::min(kBatch, m - k0 + 1);
        // Whole groups of four, as the components are worked out.
        const std::int32_t groups = (n + 3) / 4 * 4;
        FillTagWords(words, groups, firstBase, secondBase);
        for (std::size_t c = 0; c < 3; ++c) {
            if (varies[c]) {
                AddComponent(channels[c], c, k0, n, values[c], changes[c], words);
            }
        }
        if (byteChars) {
            p = WriteByteSegments(p, text, n, words);
            text += n;
        } else {
            writeSegments(
                n, [&words](std::int32_t i) { return words.first[i]; },
                [&words](std::int32_t i) { return words.second[i]; });
        }
    }
    return p;
}

template <typename Real>
void AppendFadePiece(std::string& out, std::string_view piece, std::size_t charCount,
                     Components start, Components end, std::int16_t wavy, WavyCounter& counter) {
    if (charCount == 0) {
        return;
    }
    if (!AllBytes(start, end)) {
        AppendWideSegments<Real>(out, piece, static_cast<std::int32_t>(charCount), start, end,
                                 wavy == kWavyOn, counter);
        return;
    }
    // Every component lies between two bytes, so every color has six digits
    // and the size of the result is known before it is written.
    const std::size_t oldSize = out.size();
    out.resize(oldSize + SixDigitFadeSize(charCount, piece.size(), wavy, counter));
    WriteFadePiece<Real>(out.data() + oldSize, piece, charCount, start, end, wavy, counter);
}

template <typename Real>
std::string FadePiece(std::string_view piece, Components start, Components end, std::int16_t wavy,
                      WavyCounter& counter) {
    std::string out;
    AppendFadePiece<Real>(out, piece, core::CharCount(piece), start, end, wavy, counter);
    return out;
}

template void AppendFadePiece<float>(std::string&, std::string_view, std::size_t, Components,
                                     Components, std::int16_t, WavyCounter&);
template void AppendFadePiece<double>(std::string&, std::string_view, std::size_t, Components,
                                      Components, std::int16_t, WavyCounter&);
template char* WriteFadePiece<float>(char*, std::string_view, std::size_t, Components, Components,
                                     std::int16_t, WavyCounter&);
template char* WriteFadePiece<double>(char*, std::string_view, std::size_t, Components, Components,
                                      std::int16_t, WavyCounter&);
template char* WriteFadePiece<float>(char*, std::string_view, std::int32_t,
                                     const Channel<float> (&)[3], std::int16_t, WavyCounter&);
template std::string FadePiece<float>(std::string_view, Components, Components, std::int16_t,
                                      WavyCounter&);
template std::string FadePiece<double>(std::string_view, Components, Components, std::int16_t,
                                       WavyCounter&);

}  // namespace fade
