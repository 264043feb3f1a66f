#include "fade/fade_piece.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/round.h"
#include "core/utf8.h"

namespace fade {

namespace {

constexpr std::string_view kWavyTags[] = {"<sup>", "</sup>", "<sub>", "</sub>"};

// The color tag with its six digits and ">".
constexpr std::size_t kColorTagSize = kColorTagOpen.size() + 7;

// One component along a piece of m characters.
template <typename Real>
class Channel {
  public:
    Channel(std::int16_t from, std::int16_t to, std::int32_t length)
        : start_(static_cast<Real>(from)),
          step_(static_cast<Real>(to - from) / static_cast<Real>(length)),
          inverseStep_(step_ == 0 ? 0 : 1.0 / static_cast<double>(step_)),
          length_(length) {}

    // The component of character k. Each operation is rounded to Real on its
    // own: the product is stored before the sum, and -ffp-contract=off keeps
    // the two apart.
    std::int16_t At(std::int32_t k) const {
        const Real product = static_cast<Real>(k) * step_;
        const Real sum = start_ + product;
        return static_cast<std::int16_t>(core::RoundToInt32(sum));
    }

    // The first character after k whose component may differ from `value`,
    // character k's, or length + 1. Rounding is monotonic, so At(k) is
    // monotonic in k and a component runs unchanged from one change to the
    // next. A component that changes at about every character is computed
    // for each; for the others the change is guessed from where the line
    // crosses the next half, then moved to the exact character by At itself.
    std::int32_t NextChange(std::int32_t k, std::int16_t value) const {
        if (step_ == 0) {
            return length_ + 1;
        }
        if (step_ >= Real(1) || step_ <= Real(-1)) {
            return k + 1;
        }
        const double half = value + (step_ > 0 ? 0.5 : -0.5);
        const double guess = (half - static_cast<double>(start_)) * inverseStep_;
        std::int32_t j = guess < k + 1      ? k + 1
                         : guess >= length_ ? length_ + 1
                                            : static_cast<std::int32_t>(guess) + 1;
        while (j <= length_ && At(j) == value) {
            ++j;
        }
        while (j > k + 1 && At(j - 1) != value) {
            --j;
        }
        return j;
    }

  private:
    Real start_;
    Real step_;
    double inverseStep_;  // only for guessing where a component changes
    std::int32_t length_;
};

bool AllBytes(Components a, Components b) {
    return IsByte(a.red) && IsByte(a.green) && IsByte(a.blue) && IsByte(b.red) && IsByte(b.green) &&
           IsByte(b.blue);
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
                        const Channel<Real> (&channels)[3], bool wavyOn, WavyCounter& counter) {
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

template <typename Real>
void AppendFadePiece(std::string& out, std::string_view piece, std::size_t charCount,
                     Components start, Components end, std::int16_t wavy, WavyCounter& counter) {
    if (charCount == 0) {
        return;
    }
    const auto m = static_cast<std::int32_t>(charCount);
    const Channel<Real> channels[3] = {
        {start.red, end.red, m}, {start.green, end.green, m}, {start.blue, end.blue, m}};
    const bool wavyOn = wavy == kWavyOn;
    if (!AllBytes(start, end)) {
        AppendWideSegments(out, piece, m, channels, wavyOn, counter);
        return;
    }

    // Every component lies between two bytes, so every color has six digits
    // and the size of the result is known before it is written.
    const std::size_t oldSize = out.size();
    std::size_t size = oldSize + charCount * kColorTagSize + piece.size();
    if (wavyOn) {
        size += WavyTagBytes(charCount, counter);
    }
    out.resize(size);
    char* p = out.data() + oldSize;
    const char* text = piece.data();

    // The color tag lives in three words, rebuilt only where a component
    // changes and stored whole for every character: "<Font Co", "lor=#RRG"
    // and "GBB>". (Building it in memory and copying it out would make every
    // copy wait for the bytes just written.)
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t head = 0;
    std::uint64_t middle = 0;
    std::memcpy(&head, kColorTagOpen.data(), 8);
    std::memcpy(&middle, kColorTagOpen.data() + 8, 5);
    std::uint32_t tail = 0;
    // Per component: its two digits as they lie in memory, and the next
    // character where it may change.
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    std::int32_t redChange = 1;
    std::int32_t greenChange = 1;
    std::int32_t blueChange = 1;
    std::int32_t nextAny = 1;
    const auto update = [](const Channel<Real>& channel, std::int32_t k, std::uint16_t& digits,
                           std::int32_t& change) {
        if (change == k) {
            const std::int16_t value = channel.At(k);
            std::memcpy(&digits, kByteHex[static_cast<std::uint8_t>(value)].data(), 2);
            change = channel.NextChange(k, value);
        }
    };

    for (std::int32_t k = 1; k <= m; ++k) {
        if (k == nextAny) {
            update(channels[0], k, red, redChange);
            update(channels[1], k, green, greenChange);
            update(channels[2], k, blue, blueChange);
            nextAny = std::min({redChange, greenChange, blueChange});
            middle = (middle & 0xFF'FFFF'FFFFull) | std::uint64_t{red} << 40 |
                     std::uint64_t{green & 0xFFu} << 56;
            tail = std::uint32_t{green} >> 8 | std::uint32_t{blue} << 8 | std::uint32_t{'>'} << 24;
        }
        std::memcpy(p, &head, 8);
        std::memcpy(p + 8, &middle, 8);
        std::memcpy(p + 16, &tail, 4);
        p += kColorTagSize;
        if (wavyOn) {
            const std::string_view wavyTag = NextWavyTag(counter);
            std::memcpy(p, wavyTag.data(), wavyTag.size());
            p += wavyTag.size();
        }
        if (static_cast<unsigned char>(*text) < 0x80) {
            *p++ = *text++;
        } else {
            const std::size_t bytes =
                core::MultiByteCharSize(piece, static_cast<std::size_t>(text - piece.data()));
            std::memcpy(p, text, bytes);
            p += bytes;
            text += bytes;
        }
    }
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
template std::string FadePiece<float>(std::string_view, Components, Components, std::int16_t,
                                      WavyCounter&);
template std::string FadePiece<double>(std::string_view, Components, Components, std::int16_t,
                                       WavyCounter&);

}  // namespace fade
