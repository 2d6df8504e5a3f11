// Arithmetic on packed 32-bit colours. Bytes 0 to 2 are the channels, so most of it serves class-library colours and
// pixel values alike; whatever involves luma or hue takes byte 0 as red.

#pragma once

#include <cstdint>

#include "classlib/Types.h"

namespace evo {

/// Between a colour's byte order and a pixel's, either way. The top byte stays.
constexpr uint32_t SwapRedBlue(uint32_t color) {
  return (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
}
/// The opaque pixel value of a colour.
constexpr TPixel ColorToPixel(TColor color) { return SwapRedBlue(color) | 0xFF000000; }
/// Byte `index`, 0..3, of a packed colour: 0..255.
constexpr int ColorChannel(uint32_t color, int index) { return static_cast<int>(color >> (8 * index) & 0xFF); }
/// The top byte, 0..255.
constexpr int ColorAlpha(uint32_t color) { return static_cast<int>(color >> 24); }
constexpr uint32_t ColorWithAlpha(uint32_t color, int alpha) { return (color & 0xFFFFFF) | uint32_t(alpha) << 24; }
constexpr uint32_t OpaqueColor(uint32_t color) { return ColorWithAlpha(color, 0xFF); }

/// Adds the low 16 bits of `delta`, as a signed number, to each channel, saturating. Byte 3 is kept.
uint32_t ColorBrighten(uint32_t color, int delta);
/// Multiplies each channel by factor / 256 (factor 0..65535), saturating. Byte 3 is kept.
uint32_t ColorFactorRGB(uint32_t color, int factor);
/// As ColorFactorRGB, but on all four bytes.
uint32_t ColorScale(uint32_t color, int factor);
/// Four 16-bit lanes, each its byte × factor / 256.
uint64_t ColorScaleWide(uint32_t color, int factor);
/// Four 16-bit lanes, each the low 16 bits of its byte × factor.
uint64_t ColorMulWide(uint32_t color, int factor);
/// A weight of 0 gives `second` and 256 `first`; up to 2047 it extrapolates beyond `first`. Byte 3 is that of `second`.
uint32_t ColorBlend(uint32_t first, uint32_t second, int weight);

/// 0..255.
int ColorLuma(uint32_t color);
/// The luma from 0 to just below 1, finer than `ColorLuma`. Byte 0 is red.
constexpr double ColorBrightness(uint32_t color) {
  return (299 * ColorChannel(color, 0) + 587 * ColorChannel(color, 1) + 114 * ColorChannel(color, 2)) / 256000.0;
}
/// Brightens by `amount` × luma, the luma counted 0..1 and the product truncated. A negative amount darkens.
uint32_t ColorBrightenByLuma(uint32_t color, int amount);
/// Darkens and lightens by `amount` × luma, the luma counted 0..1, and answers that distance unrounded.
float ColorShadePair(uint32_t color, uint32_t& darker, uint32_t& lighter, int amount);
void ColorShadePairEx(uint32_t color, uint32_t& darker, uint32_t& lighter, int darkerAmount, int lighterAmount);
/// Darkens `color` until its luma is at least ownDrop / 256 below its own and referenceDrop / 256 below that of
/// `reference`. Byte 3 becomes 0xFF.
uint32_t ColorDarkenToLuma(uint32_t color, uint32_t reference, int ownDrop, int referenceDrop);
/// The alpha, 0..255, of a black that darkens `color` that far.
int ColorDarkeningAlpha(uint32_t color, uint32_t reference, int ownDrop, int referenceDrop);

/// Hue, lightness, saturation and the channels all run from 0 to 1.
void RGBToHLSf(float red, float green, float blue, float& hue, float& lightness, float& saturation);
void HLSToRGBf(float hue, float lightness, float saturation, float& red, float& green, float& blue);
void ColorToHLS(uint32_t color, float& hue, float& lightness, float& saturation);
/// Byte 3 is 0.
uint32_t HLSToColor(float hue, float lightness, float saturation);
/// The lightness of `color` with the hue and, up to `maxSaturation`, the saturation of `tint`.
uint32_t ColorizeColor(uint32_t color, uint32_t tint, float maxSaturation);

/// A colour with the shades that its borders and bevels are painted in.
struct TColorShade {
  void Init(uint32_t color, int amount);
  /// 1 gives Lighter, -1 Darker.
  uint32_t Shade(float factor) const;

  uint32_t Color = 0;
  uint32_t Darker = 0;
  uint32_t Lighter = 0;
  float Amount = 0;  ///< The distance from Color to either shade, in channel steps.
};

}  // namespace evo
