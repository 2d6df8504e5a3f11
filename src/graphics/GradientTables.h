// Ramps, and the colour tables that the vector renderer's gradients are made of.

#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "classlib/Set.h"

namespace evo {

/// Four channels, in the byte order of the colour that they came from.
using TFloats4 = std::array<float, 4>;

enum TRampFlag : uint8_t {
  rpBump,         ///< Eases in and out.
  rpExponential,  ///< The curve is an exponential's rate, not a cubic's weight.
};
using TRampFlags = TSet<TRampFlag>;

inline constexpr int kMaxGradientEntries = 256;

/// Bends a ramp that runs from 0 to 1 toward its cube; an `amount` of 1 goes all the way.
void ShapeRamp(std::span<float> ramp, float amount);

/// Writes four saturated channels for each element: start + element * delta.
void RampToColors(std::span<const float> ramp, int16_t* table, const TFloats4& start, const TFloats4& delta);

/// Fills up to `kMaxGradientEntries` entries of four channels, from `start` to `start + delta`; a single entry gets
/// `start`. A positive `curve` lingers at the start, a negative one at the end.
void BuildGradientTable(int16_t* table, int count, const TFloats4& start, const TFloats4& delta, float curve,
                        TRampFlags flags);

}  // namespace evo
