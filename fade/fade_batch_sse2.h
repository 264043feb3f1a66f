#pragma once

#include <cstdint>

#include "fade/fade_channel.h"

// The fast path of a fade piece: the components of four characters at a
// time in SSE2, each lane rounded exactly as Channel::At rounds it, and the
// segments of four characters of one byte each written at once.
namespace fade {

// Bytes of a segment of a character of one byte without a wavy tag: the
// color tag "<Font Color=#RRGGBB>" and the character.
inline constexpr std::int32_t kByteSegmentSize = 21;

#if defined(__SSE2__)
// Writes at p the segments of the m characters of one byte each at `text`,
// without wavy tags, character k (from 1) colored channels[c].At(k), every
// component in 0..255. Returns their end; no byte past it is written.
template <typename Real>
char* WriteByteSegments(char* p, const char* text, std::int32_t m,
                        const Channel<Real> (&channels)[3]);
#endif

}  // namespace fade
