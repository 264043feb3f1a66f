#include "fade/deal.h"

namespace fade {

DealLengths::DealLengths(std::int16_t length, std::size_t pieces, platform::EventLoop& events)
    : length_(static_cast<std::size_t>(length)),
      pieces_(pieces),
      full_(length_ / pieces),
      longer_(length_ % pieces) {
    // Every round but a last, partial one gives each piece one character.
    const std::size_t rounds = length_ == 0 ? 1 : full_ + (longer_ != 0 ? 1 : 0);
    for (std::size_t round = 0; round < rounds; ++round) {
        events.ProcessPendingEvents();
    }
}

std::int16_t DealLengths::operator[](std::size_t j) const {
    if (length_ == 0) {
        return j == 0 ? 1 : 0;
    }
    return static_cast<std::int16_t>(j < longer_ ? full_ + 1 : full_);
}

}  // namespace fade
