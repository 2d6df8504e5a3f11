#include "support/MathTools.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "classlib/Rounding.h"
#include "support/IppFunctionTable.h"

namespace evo {
namespace {

float RoundF(float value) { return std::trunc(value + 0.5f); }

}  // namespace

void ZeroBytes(void* bytes, size_t count) {
  auto* byte = static_cast<uint8_t*>(bytes);
  if (!Ipp.ippsZero_8u) {
    for (; count > 0; --count) *byte++ = 0;
    return;
  }
  // The primitive counts in 32 bits.
  for (size_t part; count > 0; count -= part, byte += part) {
    part = std::min<size_t>(count, INT32_MAX);
    Ipp.ippsZero_8u(byte, int32_t(part));
  }
}

float PowerF(float base, float exponent) {
  // Larger whole exponents go through exp and ln, so that the rounded exponent always fits an int.
  constexpr float kLargestWholeExponent = 1 << 30;
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  if (exponent > 0 && exponent <= kLargestWholeExponent && RoundF(exponent) == exponent)
    return IntPowerF(base, Round(exponent));
  return static_cast<float>(std::exp(double{exponent} * std::log(double{base})));
}

float IntPowerF(float base, int exponent) { return static_cast<float>(std::pow(double{base}, exponent)); }

void SinCosF(float angle, float& sine, float& cosine) {
  sine = std::sin(angle);
  cosine = std::cos(angle);
}

float VectorAngle(float y, float x) {
  constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
  const auto angle = static_cast<float>(std::atan2(double{y}, double{x}) + 1.5 * std::numbers::pi);
  // A full turn counts as 0, so that straight down, where the sum comes to exactly 2π, is 0 as well.
  return angle >= kFullTurn ? angle - kFullTurn : angle;
}

}  // namespace evo
