#include "widgets/QuickScroller/FlingSamples.h"

#include <utility>

namespace evo {
namespace {

/// Over less time than this a speed is mostly noise.
constexpr uint32_t kSampleSpacingMs = 24;
/// Time beyond this counts more and more against the speed.
constexpr double kGraceMs = 50;
/// A pointer that has stood still this long before it lets go throws nothing, however fast it came.
constexpr uint32_t kStandstillMs = 100;

double WeightedTime(double elapsedMs) {
  const double late = elapsedMs - kGraceMs;
  return late <= 0 ? elapsedMs : kGraceMs + 2 * late + 0.1 * late * late;
}

}  // namespace

void TFlingSamples::Add(double position, uint32_t now) {
  if (!FNewer || now - FNewer->Time >= kSampleSpacingMs) FOlder = std::exchange(FNewer, TSample{position, now});
}

double TFlingSamples::TakeVelocity(double position, uint32_t now) {
  const bool moving = FOlder && now - FNewer->Time < kStandstillMs;
  const double velocity = moving ? (position - FOlder->Position) / WeightedTime(now - FOlder->Time) : 0;
  *this = {};
  return velocity;
}

}  // namespace evo
