// What fingers do to a wheel: the first one on it drags, two zoom, rotate or tap.

#include "controls/CommonQuickControls/CustomWheel.h"
#include "support/WinTools.h"
#include "toolkit/TouchTools.h"

namespace evo {
namespace {

/// Against the mouse.
constexpr double kTouchSpeed = 2;
/// A finger's drag is half as fast for every so many pixels that it strays sideways.
constexpr double kTouchHalvingTravel = 200;
constexpr double kPixelsPerZoomPixel = 0.5;
/// Clockwise raises the value.
constexpr double kPixelsPerRadian = -64;

/// The contact carries its own previous position. Answers that, and notes the present one.
TPointF AdvanceContact(TTouchPoint& point) {
  return {std::exchange(point.User[0], point.X), std::exchange(point.User[1], point.Y)};
}

}  // namespace

void TCustomWheel::DoTouch() {
  const TWatch alive(this);
  TCustomSelector::DoTouch();
  if (!alive || TouchEngine().GroupCount() == 0) return;
  TTouchPoint& point = TouchEngine().GetGroupPoint(0);
  if (!point.IsNew()) return;

  if (point.IsDown()) return BeginTouchDrag(point);
  if (FDragState != dsTouchDrag) return;
  if (point.IsUp()) return EndTouchDrag();
  FollowTouchDrag(point);
}

void TCustomWheel::BeginTouchDrag(TTouchPoint& point) {
  if (FDragState != dsIdle) return;
  if (IsKeyDown(VK_MENU) && HasDefault()) return ResetToDefault();
  point.StartTracking();
  AdvanceContact(point);
  SetPressed(true);
  FDragState = dsTouchDrag;
  BeginLinkedMove();
  if (FFXWhen == FX_OnOver) StartGlow(true);
}

void TCustomWheel::FollowTouchDrag(TTouchPoint& point) {
  const TPointF previous = AdvanceContact(point);
  const double speed = kTouchSpeed / Metrics().TrueScale;
  TDragStep step = OnDragAxes((point.X - previous.X) * speed, (previous.Y - point.Y) * speed);
  // Straying counts across the drag axis, so that a horizontal drag does not grow finer as it goes.
  if (TPointF travel; point.GetDelta(travel.X, travel.Y)) {
    step.Along *= SidewaysGain(OnDragAxes(travel.X, -travel.Y).Across, kTouchHalvingTravel);
  }
  MoveLinkedBy(step, {ssTouch});
}

void TCustomWheel::EndTouchDrag() {
  FDragState = dsIdle;
  StopDelayedRelease();
  SetPressed(false);
  if (FFXWhen == FX_OnOver) StartGlow(false);
  // Last, as at the mouse's release: the handler may destroy the control.
  if (OwesRelease()) OnRelease(this);
}

void TCustomWheel::HandleGesture(const TGestureEventInfo& info, bool& handled) {
  switch (info.GestureID) {
    case igiTwoFingerTap: ResetToDefault(); break;
    case igiZoom:
    case igiRotate: FollowGesture(info); break;
    default: return;
  }
  handled = true;
}

void TCustomWheel::FollowGesture(const TGestureEventInfo& info) {
  const bool zooms = info.GestureID == igiZoom;
  const double travel = zooms ? info.Distance * kPixelsPerZoomPixel : info.Angle * kPixelsPerRadian;
  if (info.Flags.Has(gfBegin)) {
    SetPressed(true);
    BeginMove();
    // A rotation's first angle is that of the fingers; the later ones count from there.
    FGestureTravel = zooms ? travel : 0;
    return;
  }

  const TWatch alive(this);
  MoveBy(travel - std::exchange(FGestureTravel, travel), {});
  if (!alive || !info.Flags.Has(gfEnd)) return;
  StopDelayedRelease();
  SetPressed(false);
  // Last, as at the mouse's release: the handler may destroy the control.
  if (OwesRelease()) OnRelease(this);
}

}  // namespace evo
