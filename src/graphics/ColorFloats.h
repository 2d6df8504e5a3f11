// A colour as four floats, one for each of its bytes, lowest first.

#pragma once

#include <algorithm>

#include "classlib/Rounding.h"
#include "graphics/GradientTables.h"
#include "graphics/PixelFormat.h"

namespace evo {

[[nodiscard]] constexpr TFloats4 AddFloats4(const TFloats4& a, const TFloats4& b) {
  return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]};
}

[[nodiscard]] constexpr TFloats4 SubFloats4(const TFloats4& a, const TFloats4& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]};
}

[[nodiscard]] constexpr TFloats4 ScaleFloats4(const TFloats4& floats, float scale) {
  return {floats[0] * scale, floats[1] * scale, floats[2] * scale, floats[3] * scale};
}

/// A grey with an alpha of 0.
[[nodiscard]] constexpr TFloats4 SetRGBFloats(float value) { return {value, value, value, 0}; }

[[nodiscard]] constexpr TFloats4 AddRGBFloats(const TFloats4& floats, float value) {
  return AddFloats4(floats, SetRGBFloats(value));
}

/// Each from 0 to 255.
constexpr TFloats4 ColorToFloats(uint32_t color) {
  return {float(ChannelOf(color, 0)), float(ChannelOf(color, 1)), float(ChannelOf(color, 2)),
          float(ChannelOf(color, 3))};
}

/// In the units of a gradient table.
constexpr TFloats4 ColorToFloats128(uint32_t color) { return ScaleFloats4(ColorToFloats(color), 128); }

/// Rounds and saturates.
inline uint32_t FloatsToColor(const TFloats4& floats) {
  uint32_t color = 0;
  for (int i = 0; i < 4; ++i) color |= uint32_t(uint8_t(Round(std::clamp(floats[i], 0.0f, 255.0f)))) << 8 * i;
  return color;
}

}  // namespace evo
