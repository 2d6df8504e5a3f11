/*
 * Pins the packed-color arithmetic to exact values, with red in the lowest byte and factors in
 * 256ths. The cases sit where rounding, saturation, the top byte or a lane's width could go wrong.
 */
#include "support/ColorTools.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

TEST(ColorTools, BrightenSaturatesAndKeepsTheTopByte) {
  EXPECT_EQ(ColorBrighten(0x80102030, -0x30), 0x80000000u);
  EXPECT_EQ(ColorBrighten(0x80102030, 0xF0), 0x80FFFFFFu);
  // The amount counts as a signed 16-bit number: 0x10005 adds 5, and 0xFFFF subtracts 1.
  EXPECT_EQ(ColorBrighten(0x80102030, 0x10005), 0x80152535u);
  EXPECT_EQ(ColorBrighten(0x80102030, 0xFFFF), 0x800F1F2Fu);
}

TEST(ColorTools, ScalingDiffersInTheTopByteAndInSaturation) {
  EXPECT_EQ(ColorFactorRGB(0x40C08001, 384), 0x40FFC001u);
  EXPECT_EQ(ColorScale(0x40C08001, 384), 0x60FFC001u);
  // The wide forms do not saturate. At 1.5 times, 0xC0 becomes 0x0120 here; the one below omits
  // the division by 256 and keeps the low 16 bits of 0x12000, which are 0x2000.
  EXPECT_EQ(ColorScaleWide(0x40C08001, 384), 0x0060'0120'00C0'0001u);
  EXPECT_EQ(ColorMulWide(0x40C08001, 384), 0x6000'2000'C000'0180u);
}

TEST(ColorTools, BlendRoundsDownAndExtrapolates) {
  EXPECT_EQ(ColorBlend(0x11223344, 0x55667788, 0), 0x55667788u);
  EXPECT_EQ(ColorBlend(0x11223344, 0x55667788, 256), 0x55223344u);
  EXPECT_EQ(ColorBlend(0x000000, 0xFFFFFF, 128), 0x7F7F7Fu);
  EXPECT_EQ(ColorBlend(0xFFFFFF, 0x000000, 128), 0x7F7F7Fu);
  // A weight of 352 is 1.375, beyond the first color. The channels come to -68, 324 and 152,
  // clamped to 0x00, 0xFF and 0x98.
  EXPECT_EQ(ColorBlend(0x10F080, 0xF01040, 352), 0x00FF98u);
}

TEST(ColorTools, ShadesLieFartherApartOnBrighterColors) {
  EXPECT_EQ(ColorLuma(0xFFFFFF), 255);
  EXPECT_EQ(ColorLuma(0x0000FF), 76);

  TColorShade shade;
  shade.Init(0x808080, 64);
  // The contrast scales with luma: 64 * 128 / 256 = 32, taken from and added to 0x80.
  EXPECT_EQ(shade.Amount, 32);
  EXPECT_EQ(shade.Darker, 0x606060u);
  EXPECT_EQ(shade.Lighter, 0xA0A0A0u);
  EXPECT_EQ(shade.Shade(-0.5f), 0x707070u);

  shade.Init(0xFFFFFF, 200);
  EXPECT_EQ(shade.Darker, 0x383838u) << "a product beyond 31 bits must not turn the shades round";

  ColorShadePairEx(0x404040, shade.Darker, shade.Lighter, 96, 60);
  EXPECT_EQ(shade.Darker, 0x282828u);
  EXPECT_EQ(shade.Lighter, 0x4F4F4Fu);
}

// Against white, the color's own shade wins: 128 - 32 = 96, or 0x60. The darker reference pulls
// the result down to 0x20. The top byte comes back as 0xFF.
TEST(ColorTools, DarkenToLumaTakesTheLowerOfBothAims) {
  EXPECT_EQ(ColorDarkenToLuma(0x808080, 0xFFFFFF, 64, 0), 0xFF606060u);
  EXPECT_EQ(ColorDarkenToLuma(0x808080, 0x404040, 64, 128), 0xFF202020u);
  EXPECT_EQ(ColorDarkenToLuma(0x808080, 0xFFFFFF, 0, 0), 0xFF808080u);
}

TEST(ColorTools, HueRunsFromRedThroughGreenToBlue) {
  const uint32_t wheel[] = {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};
  for (int sixth = 0; sixth < 6; ++sixth) EXPECT_EQ(HLSToColor(sixth / 6.0f, 0.5f, 1), wheel[sixth]);
  EXPECT_EQ(HLSToColor(0.3f, 0.2f, -0.0f), 0x333333u);
  // Keeps the lightness of the grey, 0.4, and takes the hue of the second color.
  EXPECT_EQ(ColorizeColor(0x666666, 0xFF0000, 0.5f), 0x993333u);
}

TEST(ColorTools, ColorsSurviveTheTripThroughHLS) {
  // Stepping by 257 changes the two low bytes together and samples about 65,000 colors, each of
  // which must return exactly.
  for (uint32_t color = 0; color <= 0xFFFFFF; color += 257) {
    float hue, lightness, saturation;
    ColorToHLS(color, hue, lightness, saturation);
    ASSERT_TRUE(hue >= 0 && hue <= 1) << std::hex << color;
    ASSERT_EQ(HLSToColor(hue, lightness, saturation), color);
  }
}

}  // namespace
}  // namespace evo
