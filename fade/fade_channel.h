#pragma once

#include <cstdint>

#include "core/round.h"

namespace fade {

// One component along a piece of `length` characters: character k (from 1)
// carries start + k * (end - start) / length, every operation rounded to Real
// (float or double), the result rounded half to even.
template <typename Real>
class Channel {
  public:
    Channel(std::int16_t from, std::int16_t to, std::int32_t length)
        : start_(static_cast<Real>(from)),
          step_(static_cast<Real>(to - from) / static_cast<Real>(length)) {}

    // The component of character k. Each operation is rounded to Real on its
    // own: the product is stored before the sum, and -ffp-contract=off keeps
    // the two apart.
    std::int16_t At(std::int32_t k) const {
        const Real product = static_cast<Real>(k) * step_;
        const Real sum = start_ + product;
        return static_cast<std::int16_t>(core::RoundToInt32(sum));
    }

    Real start() const { return start_; }
    Real step() const { return step_; }

  private:
    Real start_;
    Real step_;
};

}  // namespace fade
