#include "fade/deal.h"

#include "core/utf8.h"

namespace fade {

std::vector<std::int16_t> DealLengths(std::int16_t length, std::size_t pieces,
                                      platform::EventLoop& events) {
    // Round by round, every piece gets one character until they run out:
    // piece j (from 1) ends with one per full round plus one if it lies within
    // the remainder. An empty text still makes one round, which gives the
    // first piece its 1.
    const auto n = static_cast<std::size_t>(length);
    const std::size_t rounds = n == 0 ? 1 : (n + pieces - 1) / pieces;
    for (std::size_t round = 0; round < rounds; ++round) {
        events.ProcessPendingEvents();
    }
    std::vector<std::int16_t> lengths(pieces, 0);
    if (n == 0) {
        lengths[0] = 1;
        return lengths;
    }
    for (std::size_t j = 1; j <= pieces && j <= n; ++j) {
        lengths[j - 1] = static_cast<std::int16_t>((n - j) / pieces + 1);
    }
    return lengths;
}

std::vector<Piece> CutPieces(std::string_view text, const std::vector<std::int16_t>& lengths) {
    std::vector<Piece> pieces(lengths.size());
    if (text.empty()) {
        return pieces;  // the 1 that an empty text leaves in the first length has no character
    }
    // The pieces are cut one after another from the start of the text; the
    // lengths add up to the text's character count, so the last piece ends
    // exactly at the text's end.
    std::size_t pos = 0;
    for (std::size_t j = 0; j < lengths.size(); ++j) {
        const std::string_view rest = text.substr(pos);
        const auto chars = static_cast<std::size_t>(lengths[j]);
        const std::size_t size = core::ByteOffset(rest, chars);
        pieces[j] = {rest.substr(0, size), chars};
        pos += size;
    }
    return pieces;
}

}  // namespace fade
