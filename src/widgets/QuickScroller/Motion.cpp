// What the scroller does by itself: the glide of the displayed position, the fling, and the end of a gesture.

#include <algorithm>
#include <cmath>
#include <utility>

#include "classlib/SystemServices.h"
#include "toolkit/AnimClock.h"
#include "toolkit/LookSettings.h"
#include "widgets/QuickScroller.h"

namespace evo {
namespace {

/// The longest time constant of a fling that has left the soft limits.
constexpr int kOvershootBrakeMs = 250;

}  // namespace

double TQuickScroller::SettleThreshold() const { return FOptions.Has(nbInteger) ? 0.5 : 0x1p-20; }

// The glide

void TQuickScroller::TGlidingValue::Reset(double value) {
  InitSmoother(State, value);
  Value = value;
}

void TQuickScroller::SetSmoothingTime(int timeMs) {
  if (std::exchange(FSmoothingTime, timeMs) != timeMs) StopSmoothing(true);
}

/// Answers whether a glide is running afterwards.
bool TQuickScroller::StartGlide(double fromPosition, double fromLength) {
  if (FGlide) return true;
  if (FSmoothingTime == 0 || SmoothingFactor() <= 0) return false;
  if (!RegisterAnimCallback(Bind<&TQuickScroller::GlideTick>(this))) return false;

  const double frames = std::abs(double(FSmoothingTime)) * SmoothingFactor() / (256.0 * AnimationPeriod());
  FGlide = TGlide{};
  // The two-stage cascade has no shape to set.
  SetupSmoother(FGlide->Params, skTwoStages, frames, 0);
  FGlide->Position.Reset(fromPosition);
  FGlide->Length.Reset(fromLength);
  return true;
}

void TQuickScroller::GlideTick() {
  const auto shown = [this] { return std::pair(GetDisplayPosition(), GetDisplaySelLength()); };
  const auto before = shown();
  const auto arrives = [this](TGlidingValue& value, double target) {
    for (int frame = GetElapsedAnimFrames(); frame > 0; --frame)
      value.Value = Smooth(FGlide->Params, value.State, target);
    return std::abs(value.Value - target) <= SettleThreshold();
  };
  const bool positionArrived = arrives(FGlide->Position, FPosition);
  const bool lengthArrived = arrives(FGlide->Length, FSelLength);
  if (positionArrived && lengthArrived) StopSmoothing(false);
  if (shown() != before) OnChange(this);
}

void TQuickScroller::StopSmoothing(bool notify) {
  if (!FGlide) return;
  FGlide.reset();
  UnregisterAnimCallback(Bind<&TQuickScroller::GlideTick>(this));
  if (notify) OnChange(this);
}

// The fling

void TQuickScroller::SetInertiaTime(int timeMs) {
  if (std::exchange(FInertiaTime, timeMs) != timeMs) StopInertia();
}

/// Answers whether a fling is running afterwards.
bool TQuickScroller::StartFling() {
  const double velocity = FSamples.TakeVelocity(FPosition, SystemServices.Milliseconds()) * AnimationPeriod();
  CancelFling();
  if (FInertiaTime == 0 || FancyAnimations() <= 0 || std::abs(velocity) <= SettleThreshold()) return false;
  FVelocity = velocity;
  return RegisterAnimCallback(Bind<&TQuickScroller::FlingTick>(this));
}

/// Answers whether one was running.
bool TQuickScroller::CancelFling() { return UnregisterAnimCallback(Bind<&TQuickScroller::FlingTick>(this)); }

void TQuickScroller::StopInertia() {
  if (CancelFling()) Settle();
}

void TQuickScroller::FlingTick() {
  const bool overshooting = FPosition != ClampToSoftLimits(FPosition);
  FVelocity *= AnimDecayFactor(overshooting ? std::min(FInertiaTime, kOvershootBrakeMs) : FInertiaTime);

  const TWatch alive(this);
  ScrollTo(FPosition + FVelocity, true, {smGlide, smKeepInertia});
  if (!alive || std::abs(FVelocity) > SettleThreshold()) return;
  StopInertia();
  if (alive) SnapToPage();
}

// The end of a gesture

void TQuickScroller::EndGesture() {
  const TWatch alive(this);
  OnRelease(this);
  // Without a fling, also one that inertia is off for, an overscroll springs back at once.
  if (alive && !StartFling()) Settle();
  if (alive) SnapToPage();
}

void TQuickScroller::Settle() {
  const double nearest = ClampToSoftLimits(FPosition);
  if (FOptions.Has(nbElastic) && nearest != FPosition) ScrollTo(nearest, true, {smGlide});
}

/// No page lies beyond the soft limits, and a page size of 0 has no pages to snap to.
void TQuickScroller::SnapToPage() {
  if (!FOptions.HasAny({nbPages, nbSnapToPage}) || FPageSize == 0) return;
  const double pageStart = ClampToSoftLimits(std::nearbyint(FPosition / FPageSize) * FPageSize);
  if (pageStart != FPosition) ScrollTo(pageStart, true, {smGlide, smKeepInertia});
}

}  // namespace evo
