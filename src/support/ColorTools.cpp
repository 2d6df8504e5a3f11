/*
 * Works on packed colours one byte at a time and packs the results again, saturating the channels
 * except in the wide lanes. Shading goes through ColorBrighten, which moves all three channels by
 * one step; the shading functions differ in how they derive that step from luma. Luma is held in
 * fixed point at two precisions, chosen so that the products fit their integers. Recolouring takes
 * the other path: bytes become floats from 0 to 1, pass through hue, lightness and saturation, and
 * are rounded back.
 */
#include "support/ColorTools.h"

#include <algorithm>

#include "classlib/Rounding.h"
#include "support/MathTools.h"

namespace evo {
namespace {

constexpr uint32_t kTopByte = 0xFF000000;
// Takes off FineLuma's 16 fractional bits and divides by 256, so white comes out as 255/256, just
// below 1.
constexpr float kLumaToUnit = 1.0f / (1 << 24);

uint32_t Saturate(int value) { return static_cast<uint32_t>(std::clamp(value, 0, 255)); }

/// Packs channel(0) to channel(2), saturated, below the top byte of `top`.
uint32_t PackChannels(uint32_t top, auto channel) {
  return Saturate(channel(0)) | Saturate(channel(1)) << 8 | Saturate(channel(2)) << 16 | (top & kTopByte);
}

// The cut to 16 bits comes before the widening, so an overflowing or negative product cannot spill
// into the next lane.
uint64_t MultiplyIntoLanes(uint32_t color, int factor, int shift) {
  uint64_t lanes = 0;
  for (int index = 0; index < 4; ++index) {
    lanes |= uint64_t{static_cast<uint16_t>(ColorChannel(color, index) * factor >> shift)} << (16 * index);
  }
  return lanes;
}

/// The luma with 16 fractional bits.
int FineLuma(uint32_t color) {
  // The weights add up to 65536, so a grey of 128 gives exactly 128 << 16.
  return 19595 * ColorChannel(color, 0) + 38470 * ColorChannel(color, 1) + 7471 * ColorChannel(color, 2);
}

/// The luma with 14 fractional bits, which leaves room for a factor of 256.
int CoarseLuma(uint32_t color) {
  return 4899 * ColorChannel(color, 0) + 9617 * ColorChannel(color, 1) + 1868 * ColorChannel(color, 2);
}

// Corrects by one turn at most, which is enough for a hue from 0 to 1 moved by a third.
float WrapHue(float hue) { return hue < 0 ? hue + 1 : hue > 1 ? hue - 1 : hue; }

// One channel's course round the hue circle: it rises over the first sixth, stays at the top until
// a half, falls until two thirds and then rests at the bottom.
float ChannelAtHue(float hue, float lowest, float highest) {
  hue = WrapHue(hue);
  if (hue < 1.0f / 6) return lowest + (highest - lowest) * 6 * hue;
  if (hue < 1.0f / 2) return highest;
  if (hue < 2.0f / 3) return lowest + (highest - lowest) * (2.0f / 3 - hue) * 6;
  return lowest;
}

/// In 256ths of a `CoarseLuma`.
uint32_t LumaExcess(uint32_t color, uint32_t reference, int ownDrop, int referenceDrop) {
  const int64_t luma = CoarseLuma(color);
  // The lower of the two goals wins. With white for both colours, ownDrop 64 and referenceDrop 0,
  // the goal is 192/256 of the luma and the excess 64/256. Drops from 0 to 256 keep the difference
  // from going negative and within 32 bits.
  const int64_t wanted = std::min(luma * (256 - ownDrop), int64_t{CoarseLuma(reference)} * (256 - referenceDrop));
  return static_cast<uint32_t>(luma * 256 - wanted);
}

}  // namespace

uint32_t ColorBrighten(uint32_t color, int delta) {
  return PackChannels(color, [=](int index) { return ColorChannel(color, index) + static_cast<int16_t>(delta); });
}

uint32_t ColorFactorRGB(uint32_t color, int factor) {
  return PackChannels(color, [=](int index) { return ColorChannel(color, index) * factor / 256; });
}

uint32_t ColorScale(uint32_t color, int factor) {
  // ColorFactorRGB keeps byte 3 unscaled, so it is masked out before the scaled one goes in.
  return (ColorFactorRGB(color, factor) & ~kTopByte) | Saturate(ColorChannel(color, 3) * factor / 256) << 24;
}

uint64_t ColorScaleWide(uint32_t color, int factor) { return MultiplyIntoLanes(color, factor, 8); }

uint64_t ColorMulWide(uint32_t color, int factor) { return MultiplyIntoLanes(color, factor, 0); }

uint32_t ColorBlend(uint32_t first, uint32_t second, int weight) {
  return PackChannels(second, [=](int index) {
    // The shift rounds down, also for negative differences: first 0, second 255 and weight 128
    // give -32640 >> 8 = -128, hence 127.
    return ColorChannel(second, index) + ((ColorChannel(first, index) - ColorChannel(second, index)) * weight >> 8);
  });
}

int ColorLuma(uint32_t color) { return FineLuma(color) >> 16; }

uint32_t ColorBrightenByLuma(uint32_t color, int amount) {
  return ColorBrighten(color, static_cast<int>(MulDiv64(FineLuma(color), amount, 1 << 24)));
}

float ColorShadePair(uint32_t color, uint32_t& darker, uint32_t& lighter, int amount) {
  // The product is taken in 64 bits, so that on a light colour an amount above 128 does not wrap round.
  const float distance = static_cast<float>(int64_t{FineLuma(color)} * amount) * kLumaToUnit;
  // A mid-grey of 128 with amount 64 has a distance of 32, which gives 96 and 160. Black has no
  // luma, so both of its shades stay black.
  darker = ColorBrighten(color, -Round(distance));
  lighter = ColorBrighten(color, Round(distance));
  return distance;
}

void ColorShadePairEx(uint32_t color, uint32_t& darker, uint32_t& lighter, int darkerAmount, int lighterAmount) {
  const float luma = static_cast<float>(FineLuma(color)) * kLumaToUnit;
  darker = ColorBrighten(color, -Round(luma * static_cast<float>(darkerAmount)));
  lighter = ColorBrighten(color, Round(luma * static_cast<float>(lighterAmount)));
}

uint32_t ColorDarkenToLuma(uint32_t color, uint32_t reference, int ownDrop, int referenceDrop) {
  // The shift by 22 removes the 14 fractional bits of CoarseLuma and the 8 of the drops, leaving
  // channel steps. Since the luma weights add up to one, an equal step on every channel lowers the
  // luma by that step until a channel reaches 0.
  return ColorBrighten(color, -static_cast<int>(LumaExcess(color, reference, ownDrop, referenceDrop) >> 22)) | kTopByte;
}

int ColorDarkeningAlpha(uint32_t color, uint32_t reference, int ownDrop, int referenceDrop) {
  // At least 1, so that black does not divide by zero; its excess is 0, and so is its alpha.
  const uint32_t luma = std::max<uint32_t>(CoarseLuma(color), 1);
  return static_cast<int>(std::min<uint32_t>(LumaExcess(color, reference, ownDrop, referenceDrop) / luma, 255));
}

void RGBToHLSf(float red, float green, float blue, float& hue, float& lightness, float& saturation) {
  const float lowest = Min3F(red, green, blue);
  const float highest = Max3F(red, green, blue);
  lightness = (highest + lowest) * 0.5f;
  // A grey has no hue, and its zero range would be a divisor below.
  if (highest == lowest) {
    hue = saturation = 0;
    return;
  }

  const float range = highest - lowest;
  saturation = range / (lightness < 0.5f ? highest + lowest : 2 - highest - lowest);
  // Measures in sixths of a turn how far a channel lies below the highest; the added half cancels
  // in the differences. For red 1, green 0.5 and blue 0, the hue is 2/3 - 7/12 = 1/12.
  const auto shortfall = [=](float channel) { return ((highest - channel) / 6 + range / 2) / range; };
  if (red == highest) {
    hue = shortfall(blue) - shortfall(green);
  } else if (green == highest) {
    hue = shortfall(red) - shortfall(blue) + 1.0f / 3;
  } else {
    hue = shortfall(green) - shortfall(red) + 2.0f / 3;
  }
  // With red highest and blue above green the difference is negative, and one turn is added.
  hue = WrapHue(hue);
}

void HLSToRGBf(float hue, float lightness, float saturation, float& red, float& green, float& blue) {
  if (!(saturation > 0)) {
    red = green = blue = lightness;
    return;
  }
  const float highest =
      lightness <= 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
  // Lightness is the midpoint of the highest and lowest channel, so the one follows from the
  // other.
  const float lowest = 2 * lightness - highest;
  red = ChannelAtHue(hue + 1.0f / 3, lowest, highest);
  green = ChannelAtHue(hue, lowest, highest);
  blue = ChannelAtHue(hue - 1.0f / 3, lowest, highest);
}

void ColorToHLS(uint32_t color, float& hue, float& lightness, float& saturation) {
  const auto channel = [=](int index) { return static_cast<float>(ColorChannel(color, index)) * (1.0f / 255); };
  RGBToHLSf(channel(0), channel(1), channel(2), hue, lightness, saturation);
}

uint32_t HLSToColor(float hue, float lightness, float saturation) {
  float channels[3];
  HLSToRGBf(hue, lightness, saturation, channels[0], channels[1], channels[2]);
  return PackChannels(0, [&](int index) { return Round(channels[index] * 255); });
}

uint32_t ColorizeColor(uint32_t color, uint32_t tint, float maxSaturation) {
  float hue, lightness, saturation, unused;
  ColorToHLS(color, hue, lightness, saturation);
  // Overwrites the hue and saturation of the first call, so the order matters: only the lightness
  // of `color` survives. A grey tint has saturation 0 and makes the result grey.
  ColorToHLS(tint, hue, unused, saturation);
  return HLSToColor(hue, lightness, MinF(saturation, maxSaturation));
}

void TColorShade::Init(uint32_t color, int amount) {
  Color = color;
  Amount = ColorShadePair(color, Darker, Lighter, amount);
}

uint32_t TColorShade::Shade(float factor) const { return ColorBrighten(Color, Round(Amount * factor)); }

}  // namespace evo
