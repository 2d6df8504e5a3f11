/*
 * Checks the curve that shapes a target's value: known results for each setting, finite results
 * for wild settings, and the spread of its own random numbers. Values run from 0 to 1 in the
 * unipolar cases.
 */
#include "plugin/TransferCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace evo {
namespace {

TEST(TransferCurve, MapsKnownValues) {
  // An offset of 4096 adds a half. Humanizing opens a band from the value towards the edges by
  // HumanizeAmount / 16384, and the random number picks a place in it from the bottom up: 8192
  // around 0.8 spreads from 0.4 to 0.9, and 0.9 of the way up is 0.85.
  const struct {
    const char* Name;
    TTargetSettings Settings;
    float Value, Random, Expected;
  } cases[] = {
      {"neutral, whatever the center", {.Center = 3000}, 0.3f, 0.5f, 0.3f},
      {"offset", {.Offset = 4096}, 0.25f, 0.5f, 0.75f},
      {"offset, clamped", {.Offset = 4096}, 0.75f, 0.5f, 1},
      {"mirrored", {.Center = 4096, .Multiply = -8192}, 0.25f, 0.5f, 0.75f},
      {"full tension", {.Tension = 8192}, 0.5f, 0.5f, 0.98907f},
      {"full negative tension", {.Tension = -8192}, 0.5f, 0.5f, 0.01093f},
      {"humanize adds", {.HumanizeAmount = 16384, .HumanizeMode = hmAdd}, 0.2f, 0.5f, 0.6f},
      {"humanize subtracts", {.HumanizeAmount = 8192, .HumanizeMode = hmSubtract}, 0.8f, 0.25f, 0.5f},
      {"humanize spreads", {.HumanizeAmount = 8192, .HumanizeMode = hmSpread}, 0.8f, 0.9f, 0.85f},
      {"unknown mode", {.HumanizeAmount = 16384, .HumanizeMode = 9}, 0.2f, 0.5f, 0.2f},
      {"tension that overflows", {.Offset = 4096, .Tension = INT32_MAX}, 0.3f, 0.5f, 0.3f},
      {"negative tension that overflows", {.Tension = INT32_MIN, .HumanizeAmount = 9000}, 0.3f, 0.5f, 0.3f},
  };
  for (const auto& test : cases) {
    EXPECT_NEAR(TTransferCurve(test.Settings).MapAndHumanize(test.Value, kUnipolar, test.Random), test.Expected, 1e-5)
        << test.Name;
  }
}

TEST(TransferCurve, StaysFiniteWhateverIsStored) {
  // Both integer limits are included, where careless arithmetic would overflow.
  constexpr int32_t kWild[] = {INT32_MIN, -80000, 0, 1, 80000, INT32_MAX};
  for (const int32_t center : kWild) {
    for (const int32_t scale : kWild) {
      for (const int32_t tension : kWild) {
        const TTransferCurve curve({center, scale, scale, tension, scale, hmSpread});
        for (const float value : {-1.0f, 0.0f, 0.3f, 1.0f, 1e30f}) {
          ASSERT_TRUE(std::isfinite(curve.MapAndHumanize(value, kBipolar, 0.5f)))
              << center << ' ' << scale << ' ' << tension << ' ' << value;
        }
      }
    }
  }
}

TEST(TransferCurve, ARandomOfZeroIsDrawnAfreshAcrossTheBand) {
  const TTransferCurve curve({.HumanizeAmount = 16384});
  std::set<int> tenths;
  // The factor stays just under 10 so that a result of 1 counts as tenth 9.
  for (int draw = 0; draw < 1000; ++draw)
    tenths.insert(static_cast<int>(curve.MapAndHumanize(0.5f, kUnipolar, 0) * 9.999f));
  EXPECT_EQ(tenths, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace evo
