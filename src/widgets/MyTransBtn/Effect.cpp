// A button's hover and press effect: an amount that ramps up and down on the animation clock.

#include <algorithm>

#include "toolkit/AnimClock.h"
#include "toolkit/ControlTools.h"
#include "toolkit/LookSettings.h"
#include "widgets/MyTransBtn/CustomQuickBtn.h"

namespace evo {
namespace {

constexpr int kSpinTimeMs = 650;
constexpr float kSpinEnd = 1.0f / 4096;
constexpr int kFancyLevelOfSpin = 2;

}  // namespace

void TCustomQuickBtn::SetFXType(TFXType type) {
  FFXType = type;
  // Without an effect nothing would bring the amount down again, so it rests at 0.
  if (FDown || type == FX_None) {
    FEffectRises = type != FX_None;
    FBlinkPending = false;
    FinishEffect();
  }
  if (GlobalHighVisibility() && HighVisibility() == HV_Always) StartEffect(true);
  GlyphChanged();
}

void TCustomQuickBtn::SetFXAttack(TFXSpeed speed) { FFXAttack = std::clamp(speed, kMinFXSpeed, kMaxFXSpeed); }

void TCustomQuickBtn::SetFXRelease(TFXSpeed speed) { FFXRelease = std::clamp(speed, kMinFXSpeed, kMaxFXSpeed); }

void TCustomQuickBtn::SetHighVisibility(THighVisibilityMode mode) {
  TCustomSelector::SetHighVisibility(mode);
  if (GlobalHighVisibility() && mode == HV_Always) StartEffect(true);
}

bool TCustomQuickBtn::HeldUpForVisibility() const {
  return GlobalHighVisibility() && (HighVisibility() == HV_Always || (FDown && HighVisibility() == HV_OnDown));
}

void TCustomQuickBtn::StartEffect(bool rise, bool blink) {
  if (FFXType == FX_None || (FBlinkPending && rise != FEffectRises)) return;
  // A button held up for High Visibility is held up through a blink too, so that the blink only flashes it.
  FEffectRises = rise || HeldUpForVisibility();
  FBlinkPending = blink;
  if (!Animate()) FinishEffect();
}

void TCustomQuickBtn::FinishEffect() {
  if (FBlinkPending) TurnBlinkAround();
  FEffectAmount = FEffectRises ? kFullEffect : 0;
  Invalidate();
}

void TCustomQuickBtn::TurnBlinkAround() {
  FBlinkPending = false;
  FEffectRises = !FEffectRises || HeldUpForVisibility();
}

void TCustomQuickBtn::SpinArrow() {
  if (FancyAnimations() < kFancyLevelOfSpin) return;
  FArrowSpin = 1;
  if (!Animate()) FArrowSpin = 0;
}

/// False when no frames will come.
bool TCustomQuickBtn::Animate() {
  const bool hasWindow = !IsLoading() && Parent() && Parent()->HandleAllocated();
  const bool animates = FOptions.Has(tbHiddenAnim) ? hasWindow : !CannotAnimate(this);
  return animates && FancyAnimations() > 0 && RegisterAnimCallback(Bind<&TCustomQuickBtn::EffectTick>(this), true);
}

void TCustomQuickBtn::EffectTick() {
  const bool ramping = AdvanceEffect();
  FArrowSpin *= float(AnimDecayFactor(kSpinTimeMs));
  if (FArrowSpin <= kSpinEnd) FArrowSpin = 0;
  if (!ramping && FArrowSpin == 0) UnregisterAnimCallback(Bind<&TCustomQuickBtn::EffectTick>(this));
  Invalidate();
}

/// Answers whether there is more of the way to go.
bool TCustomQuickBtn::AdvanceEffect() {
  const int64_t step = int64_t{GetElapsedAnimFrames()} * (FEffectRises ? FFXAttack : -FFXRelease);
  FEffectAmount = int(std::clamp<int64_t>(FEffectAmount + step, 0, kFullEffect));
  if (FEffectAmount != (FEffectRises ? kFullEffect : 0)) return true;

  if ((FFXBlink == FX_BlinkOnPress && FDown) || (FFXBlink == FX_BlinkOnOver && FHot)) {
    FEffectRises = !FEffectRises;
    // The blinking has flashed the button already, in place of a single blink still pending.
    FBlinkPending = false;
    return true;
  }
  if (!FBlinkPending) return false;
  TurnBlinkAround();
  return true;
}

}  // namespace evo
