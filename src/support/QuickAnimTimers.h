// The display's frame period, from which the animations take their pace.

#pragma once

#include <cstdint>

namespace evo {

/// What the system says about the display. A zero is no answer.
struct TRefreshRates {
  uint32_t CompositorNumerator = 0;  ///< Over the denominator, in Hz.
  uint32_t CompositorDenominator = 0;
  uint32_t DisplayModeHz = 0;
};

/// The milliseconds that `frames` + 1 frames take. On a fast display a frame spans several refreshes, so that it lasts
/// 8 ms or more; a display below 50 Hz is not believed. Positive when the compositor's rate gave it; negative when
/// the display mode did, or the default of 60 Hz.
int FramePeriodAt(const TRefreshRates& rates, int frames);

/// FramePeriodAt the present rates.
int GetFramePeriod(int frames);

}  // namespace evo
