#pragma once

#include <cstddef>
#include <cstdint>

#include "fade/fade_channel.h"

// The fast path of a fade piece: a component that changes every few
// characters is worked out four characters at a time in SSE2, the vector
// operations rounding each lane exactly as the scalar model (fade_channel.h)
// rounds it.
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

}  // namespace fade
