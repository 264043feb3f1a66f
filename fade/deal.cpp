#include "fade/deal.h"

namespace fade {

DealLengths::DealLengths(std::int16_t length, std::size_t pieces, platform::EventLoop& events)
    : length_(static_cast<std::size_t>(length)), pieces_(pieces) {
    const std::size_t rounds = length_ == 0 ? 1 : (length_ + pieces - 1) / pieces;
    events.ProcessPendingEventsRepeatedly(rounds);
}

std::int16_t DealLengths::operator[](std::size_t j) const {
    if (length_ == 0) {
        return j == 0 ? 1 : 0;
    }
    return j < length_ ? static_cast<std::int16_t>((length_ - j - 1) / pieces_ + 1) : 0;
}

}  // namespace fade
