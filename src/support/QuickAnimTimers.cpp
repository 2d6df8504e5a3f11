#include "support/QuickAnimTimers.h"

#include "support/VistaUtil.h"

namespace evo {
namespace {

constexpr int kShortestFrameMs = 8;
constexpr int kLongestFrameMs = 20;
constexpr uint32_t kSlowestHz = 50;
constexpr uint32_t kDefaultHz = 60;
constexpr uint32_t kHalvedFromHz = 120;

/// 0 when the compositor's rate is of no use.
int CompositorPeriod(const TRefreshRates& rates, int64_t frameCount) {
  if (rates.CompositorNumerator == 0) return 0;
  // In 64 bits, so that no count of frames wraps the product round.
  int64_t period = frameCount * 1000 * rates.CompositorDenominator / rates.CompositorNumerator;
  if (period <= 0) return 0;
  while (period < kShortestFrameMs * frameCount) period *= 2;
  return period <= kLongestFrameMs * frameCount ? static_cast<int>(period) : 0;
}

int DisplayModePeriod(uint32_t hertz, int64_t frameCount) {
  if (hertz < kSlowestHz) hertz = kDefaultHz;
  while (hertz >= kHalvedFromHz) hertz /= 2;
  // In whole numbers, so that a period that comes out whole, as 19 frames at 76 Hz do, is not a millisecond short.
  return static_cast<int>(frameCount * 1000 / hertz);
}

TRefreshRates QueryRefreshRates() {
  TRefreshRates rates;
  if (DWM_TIMING_INFO timing; IsDwmCompositionEnabled() && SUCCEEDED(GetDwmTimingInfo(nullptr, timing))) {
    rates.CompositorNumerator = timing.rateRefresh.uiNumerator;
    rates.CompositorDenominator = timing.rateRefresh.uiDenominator;
  }
  if (DEVMODEW mode{.dmSize = sizeof mode}; EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode)) {
    rates.DisplayModeHz = mode.dmDisplayFrequency;
  }
  return rates;
}

}  // namespace

int FramePeriodAt(const TRefreshRates& rates, int frames) {
  const int period = CompositorPeriod(rates, frames + 1);
  return period > 0 ? period : -DisplayModePeriod(rates.DisplayModeHz, frames + 1);
}

int GetFramePeriod(int frames) { return FramePeriodAt(QueryRefreshRates(), frames); }

}  // namespace evo
