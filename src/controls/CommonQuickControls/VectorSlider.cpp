// The slider's layout, and its answers to the mouse.

#include "controls/CommonQuickControls/VectorSlider.h"

#include <algorithm>
#include <cmath>

#include "controls/CommonQuickControls/InfiniteDrag.h"
#include "support/ColorTools.h"
#include "support/MathTools.h"
#include "support/RectTools.h"
#include "support/WinTools.h"
#include "toolkit/ControlTools.h"

namespace evo {
namespace {

/// Of the control's breadth.
constexpr float kCarvedMargin = 0.15f;
/// A press this near to the handle, as a part of its size, still takes hold of it.
constexpr float kGripMargin = 0.2f;

}  // namespace

TVectorSlider::TVectorSlider(TComponent* owner) : TBaseVectorWheel(owner) {
  SetQuickFlags(QuickFlags() + qfNoDC + qfTransparent);
  SetVectorOptions({vwSnapRuler, vwSnapHandle, vwFillRail});
  SetRailRingColor(clNone);
  SetFillColor(OpaqueColor(clWhite));
  SetFillPressedColor(OpaqueColor(clWhite));
  SetFXWhen(FX_OnDemand);
}

void TVectorSlider::SetColorByIndex(int index, TColor color) {
  switch (index) {
    case wcHandle: return Restyle(FHandleColor, color);
    case wcHandlePressed: return Restyle(FHandlePressedColor, color);
    default: return TBaseVectorWheel::SetColorByIndex(index, color);
  }
}

void TVectorSlider::SetOrientation(TTrackBarOrientation orientation) {
  TBaseVectorWheel::SetOrientation(orientation);
  Invalidate();
  Layout();
}

// The layout

void TVectorSlider::HandleMessage(TMessage& message) {
  const TWatch alive(this);
  TBaseVectorWheel::HandleMessage(message);
  if (alive && message.Msg == WM_WINDOWPOSCHANGED) Layout();
}

void TVectorSlider::Layout() {
  const int handleWidth = HandleWidth();
  const int aboveCentre = (FHandleSize - (Metrics().ThinLineWidth & 1)) / 2;
  const int belowCentre = FHandleSize - aboveCentre;
  FLayout.Handle = {float(-handleWidth) / 2, float(-aboveCentre), float(handleWidth) / 2, float(belowCentre)};
  FLayout.ShadowSize = Round(float(std::max(FHandleSize, handleWidth)) * FShadowSize);

  FLayout.Breadth = float(Breadth());
  const int margin = FRailStyle == VSR_Carved ? std::max(Round(FLayout.Breadth * kCarvedMargin), 0) : 0;
  const int atMax = aboveCentre + margin;
  // A slider shorter than its handle keeps the handle still, rather than running it backward along the rail.
  const int atMin = std::max(Length() - belowCentre - margin, atMax);
  const float railLeft = float(Breadth() - FRailSize) / 2;
  FLayout.CarvedMargin = float(margin);
  FLayout.Rail = {railLeft, float(atMax), railLeft + float(FRailSize), float(atMin + 1)};
  FLayout.Origin = float(atMin);
  FLayout.Extent = float(atMax - atMin);

  PanRail();
  SetOutsideRect(MeasureOutside());
}

// An oblong handle takes the control's parity, to lie in its middle on whole pixels.
int TVectorSlider::HandleWidth() const {
  const bool oblong = (kClassicHandles + kMixerHandles - VSH_PointUp).Has(FHandleStyle);
  return oblong ? WithParityOf(Round(float(FHandleSize) * FHandleSizeAspect), Breadth()) : FHandleSize;
}

// The ruler gives way on the side that the rail moves to, and the rail goes no further than the handle has room for.
void TVectorSlider::PanRail() {
  const float breadth = FLayout.Breadth;
  const float grooveWall = FRailStyle == VSR_Carved ? float(Metrics().ScaleInt(3)) : 0;
  const float room = (breadth - float(FRailSize)) / 2 - FRailOutline - 3 * Metrics().LineWidthF - grooveWall;
  const float pan = std::clamp(FRulerPan, -1.0f, 1.0f) * room;

  FLayout.RulerStart = 0;
  FLayout.RulerEnd = breadth;
  if (FRulerPan >= 0) {
    FLayout.RulerEnd = FRulerPan < 1 ? breadth - float(std::max(Round(pan), 0)) : 0;
  } else {
    FLayout.RulerStart = FRulerPan > -1 ? float(-std::min(Round(pan), 0)) : breadth;
  }
  if (VectorOptions().Has(vwAltRulerPan)) return;

  const float leeway = breadth / 2 - FLayout.Handle.Right - grooveWall;
  const auto shift = float(Round(pan > leeway ? leeway : std::max(pan, -leeway)));
  FLayout.Rail.Left += shift;
  FLayout.Rail.Right += shift;
}

int TVectorSlider::PauseIndicatorReach() const {
  if (GetPauseIndicatorMode() == pimNone) return 0;
  const TDispMetrics& metrics = Metrics();
  switch (FPauseStepStyle) {
    case VSPS_Dot: return metrics.ScaleInt(3) + metrics.ScaleInt(1);
    case VSPS_Bar: return 2 * metrics.ScaleInt(1);
    case VSPS_Ruler: return metrics.ScaleInt(2) + metrics.ScaleInt(1);
    default: return metrics.ScaleInt(3);
  }
}

TRect TVectorSlider::MeasureOutside() const {
  const int reach = PauseIndicatorReach();
  const int before = FRulerPan >= 0 ? reach : 0;
  const int after = FRulerPan <= 0 ? reach : 0;
  const TRect sides =
      IsVertical() ? TRect{before, 0, after, std::max(FLayout.ShadowSize, 0)} : TRect{0, before, 0, after};
  return RectAround(RectGrown(GetLocalRect(this), sides), HandlePixels(0));
}

TRectF TVectorSlider::ToControl(const TRectF& rect) const {
  if (IsVertical()) return rect;
  return {float(Width()) - rect.Bottom, rect.Left, float(Width()) - rect.Top, rect.Right};
}

TRectF TVectorSlider::HandleAt(double position, bool snapped) const {
  const float across = FLayout.Rail.Center().X;
  const float along = snapped ? float(Round(FLayout.AlongAt(position))) : FLayout.AlongAt(position);
  const TRectF& handle = FLayout.Handle;
  return {across + handle.Left, along + handle.Top, across + handle.Right, along + handle.Bottom};
}

TRect TVectorSlider::HandlePixels(double position) const {
  const TRectF rect = HandleRect(position);
  const bool pointerSticksOut = !IsVertical() && kMixerHandles.Has(FHandleStyle) && FPointerStyle == VSP_FullCarvedLine;
  const int above = pointerSticksOut ? 2 * Metrics().ThinLineWidth : 0;
  const int below = std::max(above, FLayout.ShadowSize);
  return {Floor(rect.Left), Floor(rect.Top) - above, Ceil(rect.Right), Ceil(rect.Bottom) + below};
}

// Size

void TVectorSlider::UpdateRulerPauses() {
  TBaseVectorWheel::UpdateRulerPauses();
  if (Options().Has(wwAutoSize) && !IsLoading() && RulerSteps().size() >= 2) FitToRulerSteps();
}

// Makes every ruler step a whole number of pixels, about the control's centre.
void TVectorSlider::FitToRulerSteps() {
  Layout();
  const int travel = Round(-FLayout.Extent);
  const float step = RulerSteps()[1].Position;
  const int pixelsPerStep = Round(step * float(travel));
  // Steps finer than a pixel cannot be made whole, and fitting them would take the slider's whole travel away.
  if (pixelsPerStep <= 0) return;

  const int growth = pixelsPerStep * Round(1 / step) - travel;
  const int shift = Round(-0.5 * growth);
  if (IsVertical()) return SetBoundsWhileAligning(this, Left(), Top() + shift, Width(), Height() + growth);
  SetBoundsWhileAligning(this, Left() + shift, Top(), Width() + growth, Height());
}

void TVectorSlider::ChangeScale(int multiplier, int divisor) {
  if (multiplier == divisor) return TBaseVectorWheel::ChangeScale(multiplier, divisor);
  const auto scaled = [=](int size) { return Round(double(size) * multiplier / divisor); };
  FRailSize = WithParityOf(scaled(FRailSize), FRailSize);
  FRailPressedSize = WithParityOf(scaled(FRailPressedSize), FRailPressedSize);
  SetHandleSize(scaled(FHandleSize & ~1));

  const int oldBreadth = Breadth();
  TBaseVectorWheel::ChangeScale(multiplier, divisor);
  UpdateRulerPauses();
  const int breadth = WithParityOf(Breadth(), oldBreadth);
  if (breadth == Breadth()) return;
  SetBoundsWhileAligning(this, Left(), Top(), IsVertical() ? breadth : Width(), IsVertical() ? Height() : breadth);
}

// Repainting

void TVectorSlider::SetPosition(double position) {
  if (!Options().Has(wwInvalidateHandle)) return TBaseVectorWheel::SetPosition(position);
  const TRect before = HandlePixels(std::exchange(FPosition, position));
  const TRect after = HandlePixels(position);
  if (after != before) InvalidateRect(RectAround(before, after));
}

void TVectorSlider::SetPressed(bool pressed) {
  if (pressed == Pressed()) return;
  TBaseVectorWheel::SetPressed(pressed);
  Invalidate();
}

TPauseIndicatorMode TVectorSlider::GetPauseIndicatorMode() const {
  return FPauseStepStyle == VSPS_InRuler || FPauseStepStyle == VSPS_None ? pimNone : IndicatorModeOfPauses();
}

// Input

std::optional<TCustomWheel::TPointedValue> TVectorSlider::ValueAtPoint(int x, int y) {
  return TPointedValue{ValueAtFraction(FLayout.PositionAt(IsVertical() ? y : AlongOfColumn(x))), true};
}

// A press beside the handle steps toward the pointer, the faster the further that lies beyond the rail. Once the
// button is held, only the handle's very centre ends the walk.
int TVectorSlider::GetIncZone(int pos) {
  const int wheelZone = TBaseVectorWheel::GetIncZone(pos);
  if (!Options().Has(wwSliderIncMode)) return wheelZone;
  const int along = DragsVertically() ? pos : AlongOfColumn(pos);

  const TRectF handle = HandleAt(DisplayTarget(), true);
  TRectF grip = RectInflated(handle, kGripMargin * handle.Height());
  if (FDragState != dsIdle) {
    FStartValue = ValueAtFraction(FLayout.PositionAt(along));
    grip.Top = float(HandleRow());
    grip.Bottom = grip.Top + 1;
  }

  if (float(along) < grip.Top) return std::max(Round(FLayout.Rail.Top) - along, 0) + 1;
  if (float(along) >= grip.Bottom) return -std::max(along - Round(FLayout.Rail.Bottom), 0) - 1;
  return wheelZone;
}

// The handle has moved under the pointer, so the zone is read again.
void TVectorSlider::RepeatStep(int& interval) {
  const TWatch alive(this);
  TBaseVectorWheel::RepeatStep(interval);
  if (alive && Parent()) SendMouseMoveAtCursor(this);
}

void TVectorSlider::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (FDragState == dsMouseDrag && !Options().Has(wwNoMouseRelocation) && Parent()) AimCursorAtHandle(x, y);
  TBaseVectorWheel::MouseUp(button, shift, x, y);
}

// Across the rail the cursor reappears where it was released, but not off the slider: nobody saw it stray.
void TVectorSlider::AimCursorAtHandle(int x, int y) {
  if (!InfiniteDragState.IsActive()) return;
  const auto across = int(Clamp64(IsVertical() ? x : y, 0, Breadth() - 1));
  TPoint point =
      ClientToScreen(IsVertical() ? TPoint{across, HandleRow()} : TPoint{AlongOfColumn(HandleRow()), across});
  ControlPointToPhysical(this, point);
  InfiniteDragState.Start = point;
}

}  // namespace evo
