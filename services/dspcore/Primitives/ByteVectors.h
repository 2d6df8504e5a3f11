// Sixteen bytes at a time: loads, stores and row loops that the image primitives share.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace evo {

inline constexpr size_t kVectorBytes = sizeof(__m128i);

inline __m128i LoadVector(const void* from) { return _mm_loadu_si128(static_cast<const __m128i*>(from)); }
inline void StoreVector(void* to, __m128i vector) { _mm_storeu_si128(static_cast<__m128i*>(to), vector); }

inline __m128i LowWords(__m128i bytes) { return _mm_unpacklo_epi8(bytes, _mm_setzero_si128()); }
inline __m128i HighWords(__m128i bytes) { return _mm_unpackhi_epi8(bytes, _mm_setzero_si128()); }

/// Stores `compute(sources...)` vector by vector, in order. The last few bytes go through the same arithmetic in a
/// padded copy, so a result never depends on its place in the row and nothing beyond the row is touched.
template <class TCompute, class... TSources>
void MapBytes(uint8_t* target, size_t count, TCompute compute, const TSources*... sources) {
  size_t done = 0;
  for (; done + kVectorBytes <= count; done += kVectorBytes) {
    StoreVector(target + done, compute(LoadVector(sources + done)...));
  }
  if (done == count) return;

  [[maybe_unused]] const auto loadRest = [&](const uint8_t* source) {
    __m128i vector = _mm_setzero_si128();
    std::memcpy(&vector, source + done, count - done);
    return vector;
  };
  const __m128i rest = compute(loadRest(sources)...);
  std::memcpy(target + done, &rest, count - done);
}

/// One pixel of three or four bytes, repeated endlessly along a row and handed out a vector at a time.
class TPixelPattern {
 public:
  TPixelPattern(const uint8_t* pixel, size_t channels) {
    uint8_t period[3 * kVectorBytes];
    for (size_t i = 0; i < sizeof period; ++i) period[i] = pixel[i % channels];
    FFirst = LoadVector(period);
    FSecond = LoadVector(period + kVectorBytes);
    FThird = LoadVector(period + 2 * kVectorBytes);
  }

  __m128i Next() {
    const __m128i next = FFirst;
    FFirst = FSecond;
    FSecond = FThird;
    FThird = next;
    return next;
  }

 private:
  __m128i FFirst, FSecond, FThird;
};

}  // namespace evo
