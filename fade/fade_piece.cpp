#include "fade/fade_piece.h"

#include "core/utf8.h"
#include "fade/fade_batch_sse2.h"
#include "fade/fade_channel.h"

namespace fade {

namespace {

constexpr std::string_view kWavyTags[] = {"<sup>", "</sup>", "<sub>", "</sub>"};

std::string_view NextWavyTag(WavyCounter& counter) {
    counter.value = static_cast<std::int16_t>(counter.value >= 4 ? 1 : counter.value + 1);
    return kWavyTags[counter.value - 1];
}

#if defined(__SSE2__)
bool IsByteColor(Components c) {
    return IsByte(c.red) && IsByte(c.green) && IsByte(c.blue);
}
#endif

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
#if defined(__SSE2__)
    // The everyday fade, one-byte characters without wavy tags between
    // colors of six digits, is written four characters at a time: long
    // lines on the command line fade at close to the speed of copying.
    if (wavy != kWavyOn && piece.size() == charCount && IsByteColor(start) && IsByteColor(end)) {
        const std::size_t oldSize = out.size();
        out.resize(oldSize + charCount * kByteSegmentSize);
        WriteByteSegments(out.data() + oldSize, piece.data(), m, channels);
        return;
    }
#endif
    std::size_t pos = 0;
    for (std::int32_t k = 1; k <= m; ++k) {
        const std::size_t size = core::CharSize(piece, pos);
        out += ColorTag(channels[0].At(k), channels[1].At(k), channels[2].At(k));
        if (wavy == kWavyOn) {
            out += NextWavyTag(counter);
        }
        out += piece.substr(pos, size);
        pos += size;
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
