#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/event_loop.h"

namespace fade {

// The lengths that dealing a text's characters to `pieces` piece lengths
// gives, one character at a time, in turn, with pending events let run once
// before every round. An empty text still makes one round and leaves 1 in the
// first length. Piece j (from 1) ends with one character per full round plus
// one if it lies within the remainder, so the lengths are worked out rather
// than counted.
class DealLengths {
  public:
    DealLengths(std::int16_t length, std::size_t pieces, platform::EventLoop& events);

    std::size_t size() const { return pieces_; }
    // The length of piece j, from 0.
    std::int16_t operator[](std::size_t j) const;

  private:
    std::size_t length_;
    std::size_t pieces_;
    // Characters every piece gets from the full rounds, and how many pieces
    // (the first ones) get one more from the last round.
    std::size_t full_;
    std::size_t longer_;
};

}  // namespace fade
