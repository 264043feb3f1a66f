#pragma once

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

// Rounds to the nearest integer, an exact half going to the even neighbour
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0). A float converts to double
// exactly, so this one helper serves both precisions.
inline double RoundHalfEven(double value) {
    // Adding and removing 1.5 * 2^52 leaves the value rounded in the current
    // rounding mode, which is round-half-even; far cheaper than nearbyint.
    constexpr double kMagic = 6755399441055744.0;
    if (std::fabs(value) < 2251799813685248.0) {  // 2^51
        return (value + kMagic) - kMagic;
    }
    return value;  // already an integer at this magnitude
}

// RoundHalfEven of a value known to lie well inside the 32-bit range, in
// one instruction where SSE2 is there (its conversion rounds half to even
// in the default rounding mode).
inline std::int32_t RoundToInt32(float value) {
#if defined(__SSE2__)
    return _mm_cvtss_si32(_mm_set_ss(value));
#else
    return static_cast<std::int32_t>(RoundHalfEven(value));
#endif
}

inline std::int32_t RoundToInt32(double value) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(value));
#else
    return static_cast<std::int32_t>(RoundHalfEven(value));
#endif
}

}  // namespace core
