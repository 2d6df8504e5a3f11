// What a press on the scroller or one of its parts starts. Whichever of them was pressed keeps the capture and passes
// the moves and the release on, so a drag ends also when the capture is lost.

#include <algorithm>
#include <cmath>

#include "controls/CommonQuickControls/InfiniteDrag.h"
#include "support/AutoRepeat.h"
#include "widgets/QuickScroller/Parts.h"

namespace evo {
namespace {

// Turns a press into one drag mode and steers the value by it until the release. The begin methods
// fill FDrag with the mode and the anchors, the moves read it, and EndScrollDrag empties it before
// it lets go of the capture. Pointer positions become values through PixelToValue, and the results
// go out through ScrollTo or SetSelection. Their OnChange handlers may destroy the scroller, so
// those calls come last, or a TWatch is asked before the next member is touched.
constexpr TScrollMoveFlags kDragMove{smGlide, smSample};
/// In doublings of the selection; beyond them its length would overflow, or vanish.
constexpr double kMaxZoom = 64;

}  // namespace

void TQuickScroller::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  TQuickBorderedControl::MouseDown(button, shift, x, y);
  if (alive) BeginScrollDrag(this, znTrack, button, shift, {x, y});
}

void TQuickScroller::MouseMove(TShiftState shift, int x, int y) {
  const TWatch alive(this);
  TQuickBorderedControl::MouseMove(shift, x, y);
  if (alive) ContinueDrag(shift, {x, y});
}

void TQuickScroller::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  EndScrollDrag(button);
  if (alive) TQuickBorderedControl::MouseUp(button, shift, x, y);
}

// The press

void TQuickScroller::BeginScrollDrag(TControl* source, TZone zone, TMouseButton button, TShiftState shift,
                                     TPoint point) {
  // A second button pressed during a drag is ignored, and a right press is left to the popup menu
  // if there is one.
  if (FDrag.Mode != dmIdle || !Enabled() || (button == mbRight && PopupMenu())) return;
  const TWatch alive(this);
  if (TabStop()) SetFocus();
  if (alive) source->SetMouseCapture(true);
  if (!alive) return;

  FDrag = {.Button = button, .Source = source, .Zone = zone, .LastPointer = Along(point)};
  // Of the side buttons, X1 steps toward the start of a horizontal bar but toward the far end of a
  // vertical one; X2 does the opposite.
  if (button == mbX1 || button == mbX2) return PressArrow((button == mbX1) == IsVertical() ? enFar : enStart);
  if (button == mbLeft && (zone == znStartArrow || zone == znFarArrow))
    return PressArrow(zone == znFarArrow ? enFar : enStart);

  FDrag.Mode = ChooseDragMode(shift);
  if (FDrag.Mode == dmHiddenCursor && !BeginHiddenDrag(shift, point)) {
    // Emptied first, so that an EndScrollDrag set off by the lost capture finds dmIdle and does
    // nothing.
    FDrag = {};
    return source->SetMouseCapture(false);
  }
  FKnob->SetDown(!FOptions.Has(nbNotPressed));
  if (FDrag.Mode == dmKnob) {
    BeginKnobDrag(shift, point);
  } else if (FDrag.Mode != dmHiddenCursor) {
    BeginSelectionDrag(shift, point);
  }
}

// The order decides: with nbCanSelect the right button selects even with Alt, and Alt takes the
// left button away from the knob's ends.
TQuickScroller::TDragMode TQuickScroller::ChooseDragMode(TShiftState shift) const {
  const bool canSelect = FOptions.Has(nbCanSelect);
  if (canSelect && FDrag.Button == mbRight) return dmNewSelection;
  if (FDrag.Button != mbLeft || shift.Has(ssAlt)) return dmHiddenCursor;
  if (canSelect && shift.Has(ssCtrl)) return dmNewSelection;
  return FDrag.Zone == znKnobStart ? dmSelectionStart : FDrag.Zone == znKnobEnd ? dmSelectionEnd : dmKnob;
}

bool TQuickScroller::BeginHiddenDrag(TShiftState shift, TPoint point) {
  // The centre, so that a zoom grows the selection to both sides; a scroll subtracts half the
  // length again.
  FDrag.Anchor = FPosition + FSelLength / 2;
  FDrag.StartLength = FSelLength;
  if (FLinkedScroller) FDrag.LinkedAnchor = FLinkedScroller->FPosition;
  return BeginInfiniteDrag(this, ClientToScreen(point), shift);
}

void TQuickScroller::BeginKnobDrag(TShiftState shift, TPoint point) {
  const bool onKnob = FDrag.Zone == znKnob;
  const bool slides = FOptions.Has(onKnob ? nbSlideKnob : nbSlideKnobOnly) && !shift.Has(ssCtrl);
  // A slide keeps the distance to the knob: start 40 and pointer 47 give -7. Otherwise a knob 20
  // long is put to start 10 pixels before the pointer.
  FDrag.GrabOffset = slides ? FKnobSpan.Start - Along(point) : -FKnobSpan.Length / 2;
  // A value between two pixels would be lost to a press that is not meant to move anything.
  if (!slides || StepsBesideKnob(shift)) DragKnob(shift, Along(point));
}

void TQuickScroller::BeginSelectionDrag(TShiftState shift, TPoint point) {
  if (FDrag.Button == mbRight && shift.Has(ssCtrl)) {
    // Set before the call, whose handler may destroy the scroller; dmHeld makes later moves do
    // nothing.
    FDrag.Mode = dmHeld;
    return SetSelection(FMoveMin, FMoveMax, true, {smGlide});
  }
  if (FDrag.Mode == dmNewSelection) {
    FDrag.Anchor = PixelToValue(Along(point));
    return DragSelection(Along(point));
  }
  const bool atStart = FDrag.Mode == dmSelectionStart;
  FDrag.Anchor = atStart ? FPosition + FSelLength : FPosition;
  FDrag.GrabOffset = (atStart ? FKnobSpan.Start : FKnobSpan.End()) - Along(point);
}

// The moves

void TQuickScroller::ContinueDrag(TShiftState shift, TPoint point) {
  if (FDrag.Mode == dmIdle || FDrag.Mode == dmArrow || FDrag.Mode == dmHeld) return;
  if (FDrag.Mode == dmHiddenCursor) return DragHidden(shift);
  if (Along(point) == FDrag.LastPointer) return;
  FDrag.Mode == dmKnob ? DragKnob(shift, Along(point)) : DragSelection(Along(point));
}

/// A drag stops at the ends, also of an endless range.
double TQuickScroller::DragLimited(double position) const {
  return FOptions.Has(nbElastic) ? ClampToRange(position) : ClampToSoftLimits(position);
}

bool TQuickScroller::StepsBesideKnob(TShiftState shift) const {
  // The option and Shift cancel each other: either one alone makes a track press step, both
  // together let it drag the knob.
  return FDrag.Zone == znTrack && FOptions.Has(nbIncrementalScroll) != shift.Has(ssShift);
}

void TQuickScroller::DragKnob(TShiftState shift, int pointer) {
  const int moved = pointer - std::exchange(FDrag.LastPointer, pointer);
  if (StepsBesideKnob(shift)) {
    const bool beforeKnob = pointer >= FTrack.Start && pointer < FKnobSpan.Start;
    const bool afterKnob = pointer >= FKnobSpan.End() && pointer < FTrack.End();
    if (!beforeKnob && !afterKnob) return;
    FKnob->SetDown(false);
    return PressArrow(afterKnob ? enFar : enStart);
  }
  const double target = FOptions.Has(nbReversed) ? FPosition - moved : PixelToValue(pointer + FDrag.GrabOffset);
  ScrollTo(DragLimited(target), true, kDragMove);
}

void TQuickScroller::DragHidden(TShiftState shift) {
  UpdateInfiniteDrag();
  const TPoint moved = FOptions.Has(nbReversed) ? InfiniteDragDelta() : -InfiniteDragDelta();
  if (moved == TPoint{}) return;
  // A linked scroller claims the movement across the bar, so the zoom needs it to be absent.
  if (FOptions.Has(nbCanSelect) && !FLinkedScroller)
    return ZoomSelection(shift.Has(ssCtrl) ? 0 : Along(moved), Across(moved));

  const TWatch alive(this);
  if (FLinkedScroller) {
    FDrag.LinkedAnchor = FLinkedScroller->DragLimited(FDrag.LinkedAnchor + Across(moved) * double{FMoveSpeed});
    FLinkedScroller->ScrollTo(FDrag.LinkedAnchor, true, kDragMove);
  }
  if (!alive) return;
  const double start = DragLimited(FDrag.Anchor - FSelLength / 2 + Along(moved) * double{FMoveSpeed});
  FDrag.Anchor = start + FSelLength / 2;
  ScrollTo(start, true, kDragMove);
}

/// A move across the bar, up or to the left, makes the selection longer. The shorter it is, the finer it moves.
void TQuickScroller::ZoomSelection(int along, int across) {
  FDrag.Zoom = std::clamp(FDrag.Zoom - across * double{FMoveSpeed}, -kMaxZoom, kMaxZoom);
  // Taken from the length at the press, so rounding does not add up: 10 units become 20 at zoom 1
  // and 5 at zoom -1.
  const double length = ClampSelLength(FDrag.StartLength * std::exp2(FDrag.Zoom));
  const double half = length / 2;
  // A pixel moves half a selection, at most a quarter of the range: with range 100 and speed 1,
  // length 10 moves by 5 and length 80 by 25.
  const double shift = along * std::min((Max() - Min()) / 4, half) * FMoveSpeed;
  FDrag.Anchor = std::max(Min() + half, std::min(FDrag.Anchor + shift, Max() - half));
  SetSelection(FDrag.Anchor - half, FDrag.Anchor + half, true, kDragMove);
}

void TQuickScroller::DragSelection(int pointer) {
  FDrag.LastPointer = pointer;
  const double anchor = FDrag.Anchor;
  const double value = PixelToValue(pointer + FDrag.GrabOffset);
  // A new selection may flip to either side of its anchor; a dragged end stays on its own.
  const bool backward = FDrag.Mode == dmNewSelection ? value < anchor : FDrag.Mode == dmSelectionStart;
  // With the anchor at 50 and FSelMin 5, dragging the start to 60 gives 45.
  const double end = backward ? std::min(value, anchor - FSelMin) : std::max(value, anchor + FSelMin);
  SetSelection(anchor, end, true, {smGlide});
}

// The release

void TQuickScroller::EndScrollDrag(TMouseButton button) {
  if (FDrag.Mode == dmIdle) return;
  // The left button's release takes the capture with it, whichever button drags.
  if (button != FDrag.Button && FDrag.Source->MouseCapture()) return;
  // From here a nested call, such as one from the lost capture, finds dmIdle and returns.
  const TDrag drag = std::exchange(FDrag, {});
  StopAutoRepeatFor(this);
  if (drag.Mode == dmHiddenCursor) EndInfiniteDrag();
  FKnob->SetDown(false);
  if (FArrows[drag.Arrow]) FArrows[drag.Arrow]->SetDown(false);

  const TWatch alive(this);
  drag.Source->SetMouseCapture(false);
  // These steps may run handlers that destroy the scroller, hence the repeated test.
  if (alive && drag.Mode == dmHiddenCursor && FLinkedScroller) FLinkedScroller->EndGesture();
  if (alive && FOptions.Has(nbUpdateOnChange)) Update();
  if (alive) EndGesture();
}

}  // namespace evo
