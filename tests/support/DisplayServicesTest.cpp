// The compositor's wrappers and the frame period.

#include <gtest/gtest.h>

#include "support/QuickAnimTimers.h"
#include "tests/support/FakeCompositor.h"

namespace evo {
namespace {

TEST(VistaUtil, MissingEntriesGiveNeutralAnswers) {
  EXPECT_NE(VistaApis.GetPhysicalCursorPos, nullptr) << "bound at start-up";
  EXPECT_NE(VistaApis.GetDpiForMonitor, nullptr);

  // Empties the whole table for the rest of the test, as on a system that has none of these
  // functions, and restores it afterwards.
  const TScopedValue oldSystem(VistaApis, {});
  DWM_TIMING_INFO timing;
  TPoint point{3, 4};
  LogicalToPhysicalPt(nullptr, point);
  EXPECT_EQ(point, (TPoint{3, 4}));
  EXPECT_FALSE(IsDwmAvailable());
  EXPECT_FALSE(EnableBlurBehind(nullptr, true));
  EXPECT_EQ(GetDwmTimingInfo(nullptr, timing), E_NOTIMPL);
}

TEST(VistaUtil, BlurNeedsCompositionAndPassesOnlyRealRegions) {
  TFakeCompositor compositor;
  compositor.IsEnabled = false;
  EXPECT_TRUE(IsDwmAvailable());
  EXPECT_FALSE(EnableBlurBehind(nullptr, true));
  // Still zero from initialisation, so the compositor was never called.
  EXPECT_EQ(compositor.LastBlur.dwFlags, 0u);

  compositor.IsEnabled = true;
  EXPECT_TRUE(EnableBlurBehindEx(nullptr, true, false, reinterpret_cast<HRGN>(1)));
  // Flags 5 are enable (1) and transition-on-maximised (4). The region flag (2) is missing because
  // the handle value 1 is not treated as a region; the value 2 below is passed on and gives 7.
  EXPECT_EQ(compositor.LastBlur.dwFlags, 5u);
  // True arrives as -1, so this must not be compared with TRUE.
  EXPECT_EQ(compositor.LastBlur.fEnable, -1);
  EXPECT_EQ(compositor.LastBlur.hRgnBlur, nullptr);

  EnableBlurBehindEx(nullptr, false, true, reinterpret_cast<HRGN>(2));
  EXPECT_EQ(compositor.LastBlur.dwFlags, 7u);
  EXPECT_EQ(compositor.LastBlur.fTransitionOnMaximized, -1);
  EXPECT_EQ(compositor.LastBlur.hRgnBlur, reinterpret_cast<HRGN>(2));
}

TEST(FramePeriod, ComesFromTheBestSourceThatIsPlausible) {
  // Frames counts extra frames: 2 at 59.94 Hz means three of 16.68 ms, cut to 50. A negative
  // result means that the rate did not come from the compositor. A compositor rate of 30 or 2000
  // Hz is passed over for the display mode, and if that is no use either, as with 49 Hz, 60 Hz is
  // assumed. Short periods are lengthened: 144 Hz gives 12 rather than 6. The case with a
  // numerator of 600 million would overflow 32 bits if multiplied by 1000.
  const struct {
    TRefreshRates Rates;
    int Frames;
    int Period;
  } cases[] = {
      {{60, 1, 75}, 0, 16},  {{60000, 1001, 0}, 2, 50}, {{144, 1, 0}, 0, 12},
      {{50, 1, 0}, 0, 20},   {{30, 1, 75}, 0, -13},     {{0, 0, 75}, 0, -13},
      {{0, 1, 100}, 1, -20}, {{2000, 1, 0}, 0, -16},    {{600'000'000, 10'000'000, 0}, 0, 16},
      {{0, 0, 240}, 0, -16}, {{0, 0, 49}, 2, -50},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FramePeriodAt(c.Rates, c.Frames), c.Period)
        << c.Rates.CompositorNumerator << ", " << c.Rates.DisplayModeHz;
  }
}

TEST(FramePeriod, AsksTheCompositorOnlyWhileItIsOn) {
  TFakeCompositor compositor;
  EXPECT_LT(GetFramePeriod(0), 0) << "a rate of 0/0";
  compositor.Timing.rateRefresh = {100, 1};
  EXPECT_EQ(GetFramePeriod(0), 10);
  compositor.IsEnabled = false;
  EXPECT_LT(GetFramePeriod(0), 0);
}

}  // namespace
}  // namespace evo
