// 64-bit integer and single-precision helpers.

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace evo {

constexpr bool InRange64(int64_t value, int64_t low, int64_t high) { return low <= value && value <= high; }
constexpr int64_t Min64(int64_t a, int64_t b) { return a < b ? a : b; }
/// Unlike std::clamp this takes crossed limits: `high` wins.
constexpr int64_t Clamp64(int64_t value, int64_t low, int64_t high) { return Min64(value > low ? value : low, high); }

/// value × numerator / denominator, truncated, with a product that cannot overflow. The denominator must not be 0, and
/// the quotient must fit.
constexpr int64_t MulDiv64(int64_t value, int64_t numerator, int64_t denominator) {
  return static_cast<int64_t>(static_cast<__int128_t>(value) * numerator / denominator);
}

/// The index in 0 .. count - 1 that lies a whole number of rounds from `index`. `count` must be above 0.
constexpr int WrapIndex(int64_t index, int count) { return static_cast<int>((index % count + count) % count); }

constexpr float MinF(float a, float b) { return a < b ? a : b; }
constexpr float Min3F(float a, float b, float c) { return MinF(MinF(a, b), c); }
constexpr float Max3F(float a, float b, float c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }

/// `base` must not be negative.
float PowerF(float base, float exponent);
float IntPowerF(float base, int exponent);
void SinCosF(float angle, float& sine, float& cosine);
/// The direction of a screen vector in radians, from 0 (straight down) clockwise to below 2π.
float VectorAngle(float y, float x);

/// Through the signal-processing primitive while it is bound, and by a plain loop before that, so that lists work
/// without the library.
void ZeroBytes(void* bytes, size_t count);

}  // namespace evo
