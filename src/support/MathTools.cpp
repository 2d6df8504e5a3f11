#include "support/MathTools.h"

#include <cmath>
#include <numbers>

#include "classlib/Rounding.h"

namespace evo {
namespace {

float RoundF(float value) { return std::trunc(value + 0.5f); }

}  // namespace

float PowerF(float base, float exponent) {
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
  return angle >= kFullTurn ? angle - kFullTurn : angle;
}

}  // namespace evo
