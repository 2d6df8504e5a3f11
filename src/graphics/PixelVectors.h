// Pixels in SSE2 registers: up to four as bytes, or two as 16-bit words.

#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <cstdint>

namespace evo::sse {

inline __m128i Words(int value) { return _mm_set1_epi16(int16_t(value)); }
inline __m128i LowWords(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }
inline __m128i HighWords(__m128i bytes) { return _mm_unpackhi_epi8(bytes, _mm_setzero_si128()); }

/// A weight in the form that `Weigh` takes. Beyond 256 it overshoots, up to eightfold.
inline __m128i Weight(int weight) { return Words(std::clamp(weight, 0, 2047) * 16); }

/// words * weight / 256, rounded down, for words of -255 to 255.
inline __m128i Weigh(__m128i words, __m128i weight) { return _mm_mulhi_epi16(_mm_slli_epi16(words, 4), weight); }

inline __m128i Mix(__m128i from, __m128i to, __m128i weight) {
  return _mm_add_epi16(from, Weigh(_mm_sub_epi16(to, from), weight));
}

}  // namespace evo::sse
