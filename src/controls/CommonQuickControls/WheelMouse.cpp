// What the mouse does to a wheel: it turns, resets, sets, drags, or holds a button for auto-repeat.

#include <algorithm>
#include <cmath>

#include "controls/CommonQuickControls/CustomWheel.h"
#include "controls/CommonQuickControls/InfiniteDrag.h"
#include "support/AutoRepeat.h"
#include "support/MathTools.h"
#include "support/WinTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/QuickCursors.h"
#include "toolkit/TouchTools.h"

namespace evo {
namespace {

constexpr int kStepsPerNotch = 8;
constexpr int kShiftWheelFactor = 2;
/// A pen drag is half as fast for every so many pixels that it strays sideways.
constexpr double kPenHalvingTravel = 100;

/// In milliseconds, by `IsSmallRange` and `TRepeatInterval`.
constexpr int WheelRepeatIntervals[2][2] = {{30, 30}, {60, 240}};
/// So much more strength repeats twice as fast.
constexpr double kCountsPerDoubling = 32;
/// Beyond this rate the steps grow instead.
constexpr double kShortestIntervalMs = 6;

constexpr bool IsXButton(TMouseButton button) { return button == mbX1 || button == mbX2; }

}  // namespace

bool TCustomWheel::DoMouseWheel(TShiftState shift, int delta, TPoint) {
  if (FDragState != dsIdle || GetCapture()) return true;
  const int direction = (delta < 0) == (FOrientation == trHorizontal) ? 1 : -1;
  const TWatch alive(this);
  if (shift.Has(ssAlt)) {
    StepToPause(direction);
  } else if (shift.Has(ssCtrl)) {
    StepBy(direction * kStepsPerNotch / 2);
  } else {
    StepBy(direction * kStepsPerNotch * (shift.Has(ssShift) ? kShiftWheelFactor : 1));
  }
  if (alive) OnRelease(this);
  return true;
}

// The press

void TCustomWheel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (IsTouchEmulatedMouse(this, shift)) return;
  const TWatch alive(this);
  // A press whose capture one of its own handlers has taken away will see no release.
  const auto stillHeld = [&, captured = MouseCapture()] { return alive && (!captured || MouseCapture()); };

  TCustomSelector::MouseDown(button, shift, x, y);
  if (!stillHeld() || FDragState != dsIdle || (button == mbRight && PopupMenu())) return;
  if (IsResetClick(button, shift)) return ResetByClick(button, shift, x, y);

  // Read at the press itself, since a pen or a finger comes down without a move before it.
  FRepeatCount = GetIncZone(DragsVertically() ? y : x);
  // The right Ctrl key asks for the jump, not the right Alt key: Alt, and so AltGr, asks for the default.
  const bool asksForJump = button == mbRight || (shift.Has(ssCtrl) && (FRepeatCount != 0 || IsKeyDown(VK_RCONTROL)));
  const std::optional<TPointedValue> pointed = asksForJump ? ValueAtPoint(x, y) : std::nullopt;
  if (pointed) {
    JumpTo(pointed->Value, x, y);
    if (!stillHeld() || !pointed->ContinuesAsDrag) return;
    FRepeatCount = 0;
  }
  ChooseRepeatCount(button, shift);
  BeginMouseGesture(button, shift, {x, y}, pointed.has_value());
}

void TCustomWheel::BeginMouseGesture(TMouseButton button, TShiftState shift, TPoint point, bool afterJump) {
  const bool byXButton = IsXButton(button);
  const bool repeats = FRepeatCount != 0;
  // The drag is secured before the press shows, so that a press it refuses leaves the control as it was.
  if (!repeats || byXButton) FHoldsInfiniteDrag = BeginInfiniteDrag(this, ClientToScreen(point), shift);
  if (!repeats && !FHoldsInfiniteDrag) return SetMouseCapture(false);

  // The key or button that asked for the jump is still down, and does not mean a fine drag.
  if (afterJump) FFineMask = {};
  SetIgnorePauses(repeats || (!afterJump && shift.HasAny({ssShift, ssCtrl})));
  if (button != mbLeft) SetCaptureControlEx(this);
  SetPressed(true);
  if (FFXWhen == FX_OnOver) StartGlow(true);
  ControlStyle().Put(csDoubleClicks, !repeats);
  if (!repeats) return BeginMouseDrag();
  BeginRepeat(byXButton ? dsButtonRepeat : dsZoneRepeat);
}

bool TCustomWheel::IsResetClick(TMouseButton button, TShiftState shift) const {
  const bool doubleTap = button == mbLeft && shift.HasAll({ssDouble, ssTouch});
  // Alt resets with any button, so that a right click meant for the default does not set the value under the pointer.
  return button == mbMiddle || (HasDefault() && (shift.Has(ssAlt) || doubleTap));
}

void TCustomWheel::ResetByClick(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  ResetToDefault();
  if (alive) MouseUp(button, shift, x, y);
  if (alive) SetMouseCapture(false);
}

void TCustomWheel::JumpTo(int value, int x, int y) {
  const TWatch alive(this);
  SetValueEx(value, true);
  if (alive) MouseMove({}, x, y);
  if (alive) OnRelease(this);
}

void TCustomWheel::ChooseRepeatCount(TMouseButton button, TShiftState shift) {
  if (IsXButton(button)) {
    const int strength = 1 + (shift.Has(ssShift) ? Round(kCountsPerDoubling * Metrics().TrueScale) : 0);
    FRepeatCount = button == mbX1 ? -strength : strength;
  } else if (shift.Has(ssShift) || (shift.Has(ssTouch) && Touch().TabletOptions().Has(toPressAndHold))) {
    FRepeatCount = 0;
  }
}

void TCustomWheel::SetIgnorePauses(bool ignore) {
  if (std::exchange(FIgnorePauses, ignore) != ignore && GetPauseIndicatorMode() != pimNone) InvalidateValue();
}

// The drag

void TCustomWheel::BeginMouseDrag() {
  if (FOptions.Has(wwFixedMoveSpeed)) InfiniteDragState.Multiplier = 1;
  FDragState = dsMouseDrag;
  FSidewaysTravel = 0;
  BeginLinkedMove();
}

void TCustomWheel::MouseMove(TShiftState shift, int x, int y) {
  if (IsTouchEmulatedMouse(this, shift)) return;
  const TWatch alive(this);
  if (FDragState == dsMouseDrag) {
    FollowMouseDrag(shift);
  } else if (FDragState == dsIdle || FDragState == dsZoneRepeat) {
    FRepeatCount = GetIncZone(DragsVertically() ? y : x);
    UpdateZoneCursor();
  }
  if (alive) TCustomSelector::MouseMove(shift, x, y);
}

void TCustomWheel::FollowMouseDrag(TShiftState shift) {
  UpdateInfiniteDrag();
  const double scale = Metrics().TrueScale;
  TDragStep step = OnDragAxes(-InfiniteDragDelta().X / scale, InfiniteDragDelta().Y / scale);
  if (InfiniteDragState.IsPenOrTouch()) {
    FSidewaysTravel += step.Across;
    step.Along *= SidewaysGain(FSidewaysTravel / InfiniteDragState.Multiplier, kPenHalvingTravel);
  }
  MoveLinkedBy(step, shift);
}

// The release

void TCustomWheel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (IsTouchEmulatedMouse(this, shift)) return;
  const TWatch alive(this);
  if (FDragState != dsIdle && FDragState != dsTouchDrag) EndMouseGesture(shift);
  if (alive) TCustomSelector::MouseUp(button, shift, x, y);
}

void TCustomWheel::EndMouseGesture(TShiftState shift) {
  const bool repeated = std::exchange(FDragState, dsIdle) != dsMouseDrag;
  if (std::exchange(FHoldsInfiniteDrag, false)) EndInfiniteDrag();
  StopAutoRepeatFor(this);
  FRepeatCount = 0;
  UpdateZoneCursor();
  SetPressed(false);
  SetIgnorePauses(false);
  SetMouseButton(FMouseButton);
  if (FFXWhen == FX_OnOver && (shift.Has(ssTouch) || !FHover)) StartGlow(false);

  // The control is at rest by now, so a handler that takes the capture cannot end the gesture a second time.
  const TWatch alive(this);
  if (repeated || OwesRelease()) OnRelease(this);
  if (alive) ReleaseCaptureControlEx(this);
}

// Increment zones

int TCustomWheel::GetIncZone(int pos) {
  FStartValue = kNoValue;
  if (!FOptions.Has(wwIncMode) || !DragsVertically()) return 0;
  return ReadIncZones({HotRect().Top, HotRect().Bottom, Metrics().ScaleInt(TIncZones::kLeastDepth), Metrics().InvScale},
                      pos);
}

// A press must land in the band at the very end; once it is held, the wider zone keeps it repeating.
int TCustomWheel::ReadIncZones(const TIncZones& zones, int pos) const {
  const int height = zones.Bottom - zones.Top;
  const int zoneDepth = std::max(height / 3, zones.LeastDepth);
  const int bandDepth = std::max(height / 8, zones.LeastDepth);
  const auto strength = [&](int depth) {
    return std::max(Round(float(bandDepth - depth) * zones.CountsPerPixel), FDragState != dsIdle ? 1 : 0);
  };
  if (const int depth = pos - zones.Top; depth < zoneDepth) return strength(depth);
  if (const int depth = zones.Bottom - 1 - pos; depth < zoneDepth) return -strength(depth);
  return 0;
}

void TCustomWheel::UpdateZoneCursor() {
  const TCursor raising = DragsVertically() ? crStepUp : crStepRight;
  const TCursor lowering = DragsVertically() ? crStepDown : crStepLeft;
  const TCursor own = FSavedCursor;
  SetCursor(FRepeatCount == 0 ? own : FRepeatCount > 0 ? raising : lowering);
  FSavedCursor = own;
}

void TCustomWheel::CursorChanged() {
  FSavedCursor = Cursor();
  TCustomSelector::CursorChanged();
}

// Auto-repeat

int TCustomWheel::GetRepeatInterval(TRepeatInterval which) const { return WheelRepeatIntervals[IsSmallRange()][which]; }

void TCustomWheel::BeginRepeat(TDragState state) {
  FDragState = state;
  // Only the pointer gives a repeat its target, so that the start of the last drag does not stop this one halfway.
  FStartValue = kNoValue;
  if (state == dsZoneRepeat) UpdateZoneCursor();

  const TWatch alive(this);
  const bool captured = MouseCapture();
  int interval = GetRepeatInterval(riFirstDelay);
  RepeatStep(interval);
  if (!alive || FDragState != state) return;
  if (captured && !MouseCapture()) return EndMouseGesture({});
  StartAutoRepeat(interval, Bind<&TCustomWheel::RepeatTick>(this));
}

void TCustomWheel::RepeatTick(TObject*) {
  const TWatch alive(this);
  int interval = GetRepeatInterval(riPeriod);
  RepeatStep(interval);
  if (alive && FDragState != dsIdle) AutoRepeatTimer()->SetInterval(interval);
}

void TCustomWheel::RepeatStep(int& interval) {
  if (FRepeatCount == 0) return;
  int steps = FRepeatCount > 0 ? 1 : -1;
  if (const int strength = std::abs(FRepeatCount); strength > 1) {
    double shortened = std::max(interval * std::exp2((1 - strength) / (kCountsPerDoubling * Metrics().TrueScale)), 1.0);
    for (; shortened < kShortestIntervalMs; shortened *= 2) steps *= 2;
    interval = Round(shortened);
  }

  int64_t value = Value() + StepSize(steps);
  // A step from the target itself stays there, so that the repeat rests on it rather than passing it at the next tick.
  const bool reachesTarget = InRange64(FStartValue, Min64(Value(), value), std::max<int64_t>(Value(), value));
  if (FStartValue != kNoValue && reachesTarget) value = FStartValue;

  const TWatch alive(this);
  const bool glides = FOptions.Has(wwTweakSmoothing);
  SetValueWrapped(value, true, glides);
  if (alive && !glides) StopSmoothing();
}

}  // namespace evo
