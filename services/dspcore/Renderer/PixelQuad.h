// Arithmetic on four premultiplied pixels at once.

#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace evo {

/// Four pixels, or four bytes of weight for each of four pixels.
using TPixelQuad = __m128i;
constexpr int kQuadPixels = 4;

inline TPixelQuad LoadQuad(const void* pixels) { return _mm_loadu_si128(static_cast<const __m128i*>(pixels)); }
inline void StoreQuad(void* pixels, TPixelQuad quad) { _mm_storeu_si128(static_cast<__m128i*>(pixels), quad); }

// These two touch only the first `count` pixels: one, two or three.

inline TPixelQuad LoadPartOfQuad(const std::byte* pixels, int count) {
  int32_t last;
  std::memcpy(&last, pixels + (count - 1) * sizeof last, sizeof last);
  if (count == 1) return _mm_cvtsi32_si128(last);
  return _mm_unpacklo_epi64(_mm_loadu_si64(pixels), _mm_cvtsi32_si128(last));
}

inline void StorePartOfQuad(std::byte* pixels, int count, TPixelQuad quad) {
  if (count >= 2) _mm_storeu_si64(pixels, quad);
  if (count == 2) return;
  const int32_t last = _mm_cvtsi128_si32(count == 1 ? quad : _mm_unpackhi_epi64(quad, quad));
  std::memcpy(pixels + (count - 1) * sizeof last, &last, sizeof last);
}

/// 255 minus each byte.
inline TPixelQuad Inverted(TPixelQuad quad) { return _mm_xor_si128(quad, _mm_set1_epi8(-1)); }

/// Each of four coverages in all the bytes of its pixel.
inline TPixelQuad SpreadCoverage(const uint8_t* coverage) {
  int32_t four;
  std::memcpy(&four, coverage, sizeof four);
  const __m128i doubled = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), _mm_cvtsi32_si128(four));
  return _mm_unpacklo_epi16(doubled, doubled);
}

/// Each pixel's alpha in all its bytes.
inline TPixelQuad SpreadAlpha(TPixelQuad quad) {
  const __m128i alpha = _mm_srli_epi32(quad, 24);
  const __m128i doubled = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 8));
  return _mm_or_si128(doubled, _mm_slli_epi32(doubled, 16));
}

/// a x b / 255 for each byte, rounded to nearest: 255 and 0 act exactly as one and zero.
inline TPixelQuad Multiplied(TPixelQuad a, TPixelQuad b) {
  const auto multiply = [](__m128i x, __m128i y) {
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128)), _mm_set1_epi16(257));
  };
  const __m128i lowBytes = _mm_set1_epi16(0xFF);
  const __m128i even = multiply(_mm_and_si128(a, lowBytes), _mm_and_si128(b, lowBytes));
  const __m128i odd = multiply(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
  return _mm_or_si128(even, _mm_slli_epi16(odd, 8));
}

inline TPixelQuad Premultiplied(TPixelQuad straight) {
  const __m128i keepAlpha = _mm_set1_epi32(static_cast<int32_t>(0xFF000000));
  return Multiplied(straight, _mm_or_si128(SpreadAlpha(straight), keepAlpha));
}

}  // namespace evo
