// The wheel's two animations, the glide of its position and its glow. Each leaves the clock when it has arrived.

#include <algorithm>
#include <cmath>

#include "controls/CommonQuickControls/CustomWheel.h"
#include "toolkit/AnimClock.h"
#include "toolkit/ControlTools.h"
#include "toolkit/LookSettings.h"

namespace evo {
namespace {

// A part of the whole range: the last 1/2000 is jumped, since a decaying step only ever approaches
// its target.
constexpr double kGlideEndDistance = 0.0005;

constexpr int kGlowRiseMs = 300;
constexpr int kGlowFallMs = 900;
/// This near to either end a pulsing glow turns round, and this near a steady one has arrived.
constexpr float kGlowTurnDistance = 1.0f / 64;
constexpr float kGlowEndDistance = 1.0f / 2048;

}  // namespace

// The glide

void TCustomWheel::SetPosition(double position) {
  FPosition = position;
  InvalidateValue();
}

// SmoothTick reads the target afresh at each tick, so a glide follows a value that changes under
// way. Where gliding is ruled out or the clock refuses the callback, the position jumps.
void TCustomWheel::UpdateDisplay() {
  if (FPosition == DisplayTarget()) return;
  const bool glides = FOptions.Has(wwSmoothing) && !FJumping && SmoothingFactor() > 0 && !CannotAnimate(this);
  if (!glides || !RegisterAnimCallback(Bind<&TCustomWheel::SmoothTick>(this))) SetPosition(DisplayTarget());
}

void TCustomWheel::SmoothTick() {
  const bool endless = FOptions.Has(wwEndless);
  // The value lies outside a range that has been narrowed under it.
  const double target = endless ? DisplayTarget() : std::clamp(DisplayTarget(), 0.0, 1.0);
  // One step per elapsed frame, so that a late tick catches up.
  for (int frames = GetElapsedAnimFrames(); frames > 0; --frames) {
    double distance = target - FPosition;
    // Takes the shorter way round: from 0.9 to 0.1 the distance is -0.8, and taking away its
    // rounded -1 leaves 0.2, forwards across the wrap at 1.
    if (endless) distance -= Round(distance);
    if (std::abs(distance) < kGlideEndDistance) return StopSmoothing();
    const double position = FPosition + distance * GlideCoefficient();
    SetPosition(endless ? position - Floor(position) : std::clamp(position, 0.0, 1.0));
  }
}

void TCustomWheel::StopSmoothing() {
  if (UnregisterAnimCallback(Bind<&TCustomWheel::SmoothTick>(this))) SetPosition(DisplayTarget());
}

// The glow

void TCustomWheel::SetPressed(bool pressed) {
  if (std::exchange(FPressed, pressed) == pressed || FFXWhen == FX_OnDemand) return;
  if (FFXWhen == FX_OnPress || FFXBlink != FX_NoBlink) StartGlow(pressed);
}

void TCustomWheel::StartGlow(bool on) {
  // A wheel that does not look enabled cannot start to glow, but may still fade.
  if ((on && !ShowsEnabledLook()) || on == FGlowRising) return;
  FGlowRising = on;
  // The glow is already at its end here, so the first tick settles it or turns it round.
  if (FancyAnimations() < 1) FGlow = on ? 1 : 0;
  if (RegisterAnimCallback(Bind<&TCustomWheel::GlowTick>(this), true)) return;
  SettleGlow();
  InvalidateValue();
}

void TCustomWheel::GlowTick() {
  FGlowRising ? RaiseGlow() : LowerGlow();
  InvalidateValue();
}

bool TCustomWheel::PressHoldsGlow() const { return FPressed && FFXWhen != FX_OnDemand; }

void TCustomWheel::RaiseGlow() {
  // The gap to full shrinks by the factor: a glow of 0.5 with a factor of 0.8 becomes 0.6.
  FGlow = float(1 - (1 - FGlow) * AnimDecayFactor(kGlowRiseMs));
  if (FGlow < 1 - kGlowTurnDistance) return;
  // A held press keeps a pulsing glow from turning, so it settles at full until the release.
  if (FFXBlink != FX_NoBlink && !PressHoldsGlow()) {
    FGlowRising = false;
  } else if (FGlow >= 1 - kGlowEndDistance) {
    SettleGlow();
  }
}

void TCustomWheel::LowerGlow() {
  FGlow = float(FGlow * AnimDecayFactor(kGlowFallMs));
  if (FGlow > kGlowTurnDistance) return;
  if (ShowsEnabledLook() && ((FFXBlink == FX_BlinkOnOver && FHover) || PressHoldsGlow())) {
    FGlowRising = true;
  } else if (FGlow <= kGlowEndDistance) {
    SettleGlow();
  }
}

void TCustomWheel::SettleGlow() {
  // The direction picks the end, so FGlowRising must be set before this runs.
  FGlow = FGlowRising ? 1 : 0;
  UnregisterAnimCallback(Bind<&TCustomWheel::GlowTick>(this));
}

// Hovering

bool TCustomWheel::HoverGlowAllowed() const {
  const HWND holder = GetCapture();
  return !holder || (Parent() && holder == Parent()->WindowHandle());
}

void TCustomWheel::MouseEnter() {
  FHover = Enabled();
  if (FFXWhen == FX_OnOver && HoverGlowAllowed()) StartGlow(FHover);
  TCustomSelector::MouseEnter();
}

void TCustomWheel::MouseLeave() {
  FHover = false;
  if (FFXWhen == FX_OnOver) {
    Invalidate();
    // A press held outside the wheel keeps the glow; EndMouseGesture lowers it later, as FHover is
    // false by then.
    StartGlow(FPressed);
  }
  // At zero RepeatStep does nothing, so a held zone repeat rests until MouseMove reads a zone
  // again.
  FRepeatCount = 0;
  TCustomSelector::MouseLeave();
}

}  // namespace evo
