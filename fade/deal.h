#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/event_loop.h"

namespace fade {

// Deals `length` characters to `pieces` piece lengths one at a time, in turn,
// letting pending events run once before every round. An empty text still
// makes one round and leaves 1 in the first length.
std::vector<std::int16_t> DealLengths(std::int16_t length, std::size_t pieces,
                                      platform::EventLoop& events);

struct Piece {
    std::string_view text;
    std::size_t chars = 0;
};

// Cuts the text into consecutive runs of the lengths that DealLengths gave
// for it, with the number of characters each holds.
std::vector<Piece> CutPieces(std::string_view text, const std::vector<std::int16_t>& lengths);

}  // namespace fade
