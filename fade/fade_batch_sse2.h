#pragma once

#include <cstddef>
#include <cstdint>

#include "fade/fade_channel.h"

// The fast path of a fade piece: a component that changes every few
// characters is worked out four characters at a time in SSE2, the vector
// operations rounding each lane exactly as the scalar model (fade_channel.h)
// rounds it, and the segments of characters of one byte each are written
// four at a time.
namespace fade {

// Whether the component changes every few characters, so that working it
// out for every character costs less than finding where it changes. Never
// without SSE2: every component is then filled in runs between its changes.
template <typename Real>
bool ChangesOften(const Channel<Real>& channel) {
#if defined(__SSE2__)
    return channel.step() * 8 >= Real(1) || channel.step() * 8 <= Real(-1);
#else
    return false;
#endif
}

// Sets the digit words of the first `count` characters of a batch, a
// multiple of four, to the bases.
void FillTagWords(TagWords& words, std::int32_t count, std::uint32_t firstBase,
                  std::uint32_t secondBase);

// Adds component c's digits to the tags of the batch of n characters from
// k0, each worked out on its own. Whole groups of four are written.
template <typename Real>
void AddComponentBatch(const Channel<Real>& channel, std::size_t c, std::int32_t k0, std::int32_t n,
                       TagWords& words);

// Bytes of a segment of a character of one byte without a wavy tag: the
// color tag "<Font Color=#RRGGBB>" and the character.
inline constexpr std::int32_t kByteSegmentSize = 21;

// Writes at p the segments of the n characters of one byte each at `text`,
// without wavy tags, and returns their end: character i's tag takes its
// digit words from words.first[i] and words.second[i] (whole groups of four
// of them set). No byte past the segments is written.
char* WriteByteSegments(char* p, const char* text, std::int32_t n, const TagWords& words);

// The same, every tag with the digit words `first` and `second`.
char* WriteByteSegments(char* p, const char* text, std::int32_t n, std::uint32_t first,
                        std::uint32_t second);

// The same for a whole piece of m characters whose components each either
// never change or change often: the tags are worked out four at a time as
// they are written, character k (from 1) getting channels[c].At(k).
template <typename Real>
char* WriteFadedByteSegments(char* p, const char* text, std::int32_t m,
                             const Channel<Real> (&channels)[3]);

}  // namespace fade
