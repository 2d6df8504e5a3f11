// The library's three ways from a real to an integer. A value that does not fit, or is not a number, gives the
// smallest integer, as the processor does; none of them is undefined.

#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <limits>

namespace evo {

/// To the nearest integer, ties to even.
inline int Round(double value) { return _mm_cvtsd_si32(_mm_set_sd(value)); }
inline int64_t Round64(double value) { return _mm_cvtsd_si64(_mm_set_sd(value)); }

/// Toward minus infinity.
inline int Floor(double value) {
  const int nearest = Round(value);
  return nearest - (nearest > value && nearest != std::numeric_limits<int>::min());
}

/// Toward plus infinity.
inline int Ceil(double value) {
  const int nearest = Round(value);
  return nearest +
         (nearest < value && nearest != std::numeric_limits<int>::max() && nearest != std::numeric_limits<int>::min());
}

}  // namespace evo
