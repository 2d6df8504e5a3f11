/*
 * Runs the row routines on pseudo-random bytes and compares them with the same arithmetic done one
 * byte at a time, then checks gradient tables against their curves and bit fields by packing and
 * unpacking. ExpectRow drives most of the row tests: it fills a buffer from Noise, lets a lambda
 * predict each byte, runs the routine in place and compares the whole buffer. The lambdas may
 * leave the byte range, because ExpectRow clamps what they return.
 */
#include "graphics/PixelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "classlib/Rounding.h"
#include "graphics/GradientTables.h"
#include "graphics/PixelFormat.h"

namespace evo {
namespace {

using TBytes = std::vector<uint8_t>;

constexpr int kLongestRow = 37;

// The standard turns a zero seed of this engine into 1, so adding 1 keeps seeds 0 and 1 from
// sharing a sequence. Draws run from -32 to 287 before the clamp, so 0 and 255 each take 33 of the
// 320.
TBytes Noise(size_t count, unsigned seed) {
  std::minstd_rand random(seed + 1);
  TBytes bytes(count);
  // The extremes are where arithmetic overflows, so they come often.
  for (uint8_t& byte : bytes) byte = uint8_t(std::clamp(int(random() % 320) - 32, 0, 255));
  return bytes;
}

/// Runs a routine on rows of every length, and compares each byte with `expected(old byte, pixel, channel)`.
void ExpectRow(int bytesPerPixel, auto routine, auto expected) {
  // Both buffers hold four extra bytes on each side of the row, so a routine that writes before or
  // past its pixels fails the comparison, as does one that writes there for a count of 0.
  constexpr int kMargin = 4;
  for (int count = 0; count <= kLongestRow; ++count) {
    TBytes actual = Noise(count * bytesPerPixel + 2 * kMargin, count);
    TBytes wanted = actual;
    for (int i = 0; i < count * bytesPerPixel; ++i) {
      uint8_t& byte = wanted[kMargin + i];
      byte = uint8_t(std::clamp<int>(expected(byte, i / bytesPerPixel, i % bytesPerPixel), 0, 255));
    }
    routine(actual.data() + kMargin, count);
    ASSERT_EQ(actual, wanted) << count << " pixels of " << bytesPerPixel << " bytes";
  }
}

TEST(PixelRows, ComposeLikeAPlainLoop) {
  const TBytes source = Noise(kLongestRow * 4, 99);
  const auto over = [&](int alpha) {
    // The target is weighted by what the source's alpha leaves. With d + 1 a clear source keeps
    // the target exactly: (100 + 1) * 255 / 256 is 100, where 100 * 255 / 256 would be 99.
    return [&source, alpha](int d, int pixel, int channel) {
      return source[pixel * 4 + channel] * alpha / 256 + (d + 1) * (255 - source[pixel * 4 + 3] * alpha / 256) / 256;
    };
  };
  ExpectRow(
      4, [&](uint8_t* row, int count) { BlendPremulRows(source.data(), row, count, 1, 0, 0); }, over(256));
  for (const int alpha : {1, 128, 255}) {
    ExpectRow(
        4, [&](uint8_t* row, int count) { BlendPremulRowsAlpha(source.data(), row, count, 1, 0, 0, alpha); },
        over(alpha));
  }
  // Weight 0 keeps the target and 256 gives the source. 300 overshoots: 100 towards 200 becomes
  // 217, and 100 towards 0 becomes -18, which must be held at 0.
  for (const int weight : {0, 77, 256, 300}) {
    ExpectRow(
        4, [&](uint8_t* row, int count) { CrossFadeRows(source.data(), row, count, 1, 0, 0, weight); },
        [&](int d, int pixel, int channel) { return d + ((source[pixel * 4 + channel] - d) * weight >> 8); });
  }
}

TEST(PixelRows, ComposeFollowsBothStrides) {
  const TPixel source[] = {0xFF000001, 0xFF000002, 0xFF000003};
  TPixel target[6] = {};
  BlendPremulRows(reinterpret_cast<const uint8_t*>(source + 2), reinterpret_cast<uint8_t*>(target), 1, 3, -4, 8);
  EXPECT_EQ(std::to_array(target), (std::array<TPixel, 6>{source[2], 0, source[1], 0, source[0], 0}));
}

TEST(PixelRows, FillAndScaleLikeAPlainLoop) {
  constexpr TPixel kColor = 0x80F04010;
  constexpr TChannelWords kFactors{256, 100, 0, 31};
  constexpr TChannelWords kPremul{0, 255 * 156, 255 * 256, 7 * 225};
  ExpectRow(
      4, [](uint8_t* row, int count) { FillRow32(row, kColor, count); },
      [](int, int, int channel) { return ChannelOf(kColor, channel); });
  ExpectRow(
      3, [&](uint8_t* row, int count) { BlendFillRow24(row, count, kColor, kFactors); },
      [&](int d, int, int channel) { return d * kFactors[channel] / 256 + ChannelOf(kColor, channel); });
  // The colour joins before the division here, so fractions can carry; BlendFillRow24 divides the
  // old byte first and then adds a whole colour.
  ExpectRow(
      4, [&](uint8_t* row, int count) { BlendFillRow32(row, count, kPremul, kFactors); },
      [&](int d, int, int channel) { return (kPremul[channel] + d * kFactors[channel]) / 256; });
  for (const uint16_t factor : {0, 100, 256, 700, 65535}) {
    ExpectRow(
        4, [&](uint8_t* row, int count) { MulRow32(row, count, factor); },
        [&](int d, int, int) { return d * factor / 256; });
  }
}

TEST(PixelRows, PatternsRepeatFromTheFirstPixel) {
  constexpr TPixelPattern kPattern{0x01020304, 0xF0E0D0C0, 0x80007F11, 0x22FF3300};
  const auto at = [&](int pixel, int channel) { return ChannelOf(kPattern[pixel % 4], channel); };
  for (const int bytes : {3, 4}) {
    ExpectRow(
        bytes, [&](uint8_t* row, int count) { AddPatternRow(row, count, kPattern, bytes); },
        [&](int d, int pixel, int channel) { return d + at(pixel, channel); });
    ExpectRow(
        bytes, [&](uint8_t* row, int count) { SubPatternRow(row, count, kPattern, bytes); },
        [&](int d, int pixel, int channel) { return d - at(pixel, channel); });
    ExpectRow(
        bytes, [&](uint8_t* row, int count) { CopyPatternRow(row, count, kPattern, bytes); },
        [&](int, int pixel, int channel) { return at(pixel, channel); });
  }
}

TEST(PixelRows, PerPixelNumbersAreHeldInRange) {
  std::vector<int> values;
  std::vector<float> factors;
  for (int i = 0; i < kLongestRow; ++i) {
    values.push_back(std::array{-70000, -1, 0, 13 * i, 255, 256, 70000}[i % 7]);
    factors.push_back(std::array{-5.0f, 0.0f, 900.5f * float(i), kModulateUnity, 1e9f}[i % 5]);
  }
  ExpectRow(
      4, [&](uint8_t* row, int count) { AddCoverageRow(row, count, values.data()); },
      [&](int d, int pixel, int) { return d + std::clamp(values[pixel], 0, 255); });

  constexpr int kOffsets[] = {32, 36, 40, 44, 0, 4, 8, 12, 48, 52, 56, 60, 16, 20, 24, 28};
  for (const TPoint cell : {TPoint{0, 0}, TPoint{3, 5}, TPoint{-2, -9}}) {
    ExpectRow(
        4, [&](uint8_t* row, int count) { ModulateRowDithered(row, count, factors.data(), cell.X, cell.Y); },
        [&](int d, int pixel, int channel) {
          // The offsets stay below 64, one output step, so whole results do not move. Byte 101
          // with factor 8192 gives 3232, which becomes 51 where the offset is 32 or more and 50
          // elsewhere. The mask also serves negative cells: -71 selects entry 9.
          const int offset = kOffsets[(4 * (cell.X + pixel) + 7 * cell.Y + channel) & 15];
          return (offset + d * std::clamp(Round(factors[pixel]), 0, 65535) / 256) >> 6;
        });
  }
}

TEST(GradientTables, FollowTheirCurves) {
  // An exponential ramp of curve c is expm1(4ct) / expm1(4c). That is 0 / 0 at curve 0, so zero
  // and tiny curves have to come out as the straight line.
  const struct {
    float Curve;
    TRampFlags Flags;
    double (*Ramp)(double);
  } cases[] = {
      {0, {}, [](double t) { return t; }},
      {0, {rpExponential}, [](double t) { return t; }},
      {1e-12f, {rpExponential}, [](double t) { return t; }},
      {1, {}, [](double t) { return t * t * t; }},
      {-1, {}, [](double t) { return 1 - std::pow(1 - t, 3); }},
      {0.5f, {rpExponential}, [](double t) { return std::expm1(2 * t) / std::expm1(2); }},
      {-1, {rpExponential}, [](double t) { return std::expm1(-4 * t) / std::expm1(-4); }},
      {0, {rpBump}, [](double t) { return std::pow(t * (t - 2), 2); }},
  };
  for (const auto& c : cases) {
    int16_t table[256][4];
    // The fourth argument is the change from the start, not the end value: channel 1 runs from
    // 32640 down to 0. The last two channels overshoot 16 bits and must stop at the type's limits.
    BuildGradientTable(table[0], 256, {0, 32640, 30000, -30000}, {32640, -32640, 1e12f, -1e12f}, c.Curve, c.Flags);
    for (int k = 0; k < 256; ++k) {
      ASSERT_NEAR(table[k][0], 32640 * c.Ramp(k / 255.0), 1.5) << "case " << &c - cases << ", entry " << k;
      ASSERT_NEAR(table[k][1], 32640 - table[k][0], 1);
    }
    EXPECT_EQ(table[255][2], INT16_MAX);
    EXPECT_EQ(table[255][3], INT16_MIN);
  }
}

TEST(GradientTables, OneEntryIsTheStartAndNoneIsNothing) {
  for (const TRampFlags flags : {TRampFlags{}, TRampFlags{rpExponential}}) {
    std::array<int16_t, 5> table{};
    BuildGradientTable(table.data(), 0, {9, 9, 9, 9}, {}, 1, flags);
    EXPECT_EQ(table[0], 0);
    // A single entry has no span to divide by, so it is the plain start. The fifth slot shows
    // whether a second entry was written.
    BuildGradientTable(table.data(), 1, {1, 2, 3, 4}, {50, 50, 50, 50}, 1, flags);
    EXPECT_EQ(table, (std::array<int16_t, 5>{1, 2, 3, 4, 0}));
  }
}

TEST(BitFields, WidenToFullScaleAndPackBack) {
  for (const TBitFields fields : {TBitFields{5, 5, 5}, TBitFields{5, 6, 5}, TBitFields{1, 2, 3}}) {
    EXPECT_EQ(TBitFields::FromMasks(fields.RedMask(), fields.GreenMask(), fields.BlueMask()), fields);
    EXPECT_EQ(fields.Unpack(fields.RedMask() | fields.BlueMask()), 0xFF00FFu);
    for (uint32_t packed = 0; packed <= fields.Pack(0xFFFFFF); ++packed)
      ASSERT_EQ(fields.Pack(fields.Unpack(packed)), packed);
  }
  // Widening scales to 255 instead of just shifting: blue 4 becomes 33 (0x21), close to 4 * 255 /
  // 31, where a shift by 3 would give 32.
  EXPECT_EQ(TBitFields::Default(16).Unpack(0b10000'00001'00100), 0x840821u);
}

}  // namespace
}  // namespace evo
