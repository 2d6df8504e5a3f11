// The mouse, the wheel and gestures.

#include <algorithm>

#include "graphics/QuickFont.h"
#include "widgets/QuickMemo.h"

namespace evo {

// Selecting

void TQuickCustomMemo::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  TVectorPanel::MouseDown(button, shift, x, y);
  if (!alive) return;
  if ((button == mbLeft || button == mbRight) && IsEditable() && !Focused()) {
    SetFocus();
    // A selection survives the click that brings the focus; an empty one is none, and the click places the caret.
    if (!alive || !GetSelRange().IsEmpty()) return;
  }
  if (button == mbLeft && FEffectiveAccess != qmViewOnly) BeginSelecting(shift, {x, y});
}

void TQuickCustomMemo::BeginSelecting(TShiftState shift, TPoint point) {
  const int pos = IndexAtPoint(point);
  if (shift.Has(ssShift) || !shift.HasAny({ssCtrl, ssDouble})) {
    FSelectionMode = smCharacters;
    return MoveCaret(pos, shift.Has(ssShift));
  }
  // With Ctrl held, the second click of a double click goes on selecting lines, as the first began to.
  FSelectionMode = shift.Has(ssCtrl) ? smLines : smWords;
  FFirstUnit = {SnapToUnit(pos, tdBackward), SnapToUnit(pos, tdForward)};
  Select(FFirstUnit.Start, FFirstUnit.End);
}

int TQuickCustomMemo::SnapToUnit(int pos, TTextDirection direction) const {
  return FState.SnapToBoundary(pos, direction, FSelectionMode == smLines ? tbLines : tbWords);
}

void TQuickCustomMemo::MouseMove(TShiftState shift, int x, int y) {
  const TWatch alive(this);
  TVectorPanel::MouseMove(shift, x, y);
  if (!alive || FSelectionMode == smNone) return;
  const int pos = IndexAtPoint({x, y});
  if (pos == FState.CaretPos) return;

  // Words and lines are measured from the first one's start, so that it stays whole whichever way the drag turns.
  if (FSelectionMode == smCharacters) {
    MoveCaret(pos, true);
  } else if (pos < FFirstUnit.Start) {
    Select(FFirstUnit.End, SnapToUnit(pos, tdBackward));
  } else {
    Select(FFirstUnit.Start, SnapToUnit(pos, tdForward));
  }
}

void TQuickCustomMemo::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  FSelectionMode = smNone;
  TVectorPanel::MouseUp(button, shift, x, y);
}

// Zooming and panning

bool TQuickCustomMemo::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
  if (!shift.Has(ssCtrl)) return TVectorPanel::DoMouseWheel(shift, delta, screenPos);
  const TWatch alive(this);
  const int step = ((delta > 0) - (delta < 0)) * Metrics().LineWidth;
  Zoom(float(step), ScreenToClient(screenPos) + TPoint{0, LineHeight() / 2});
  if (alive) Update();
  return true;
}

void TQuickCustomMemo::HandleGesture(const TGestureEventInfo& info, bool& handled) {
  if (info.GestureID != igiZoom && info.GestureID != igiPan) return TVectorPanel::HandleGesture(info, handled);
  handled = true;
  info.GestureID == igiZoom ? ZoomGesture(info) : PanGesture(info);
}

void TQuickCustomMemo::ZoomGesture(const TGestureEventInfo& info) {
  if (info.Flags.Has(gfBegin)) {
    FZoomBase = float(std::max(info.Distance, 1)) / QuickFont().Height();
  } else if (!info.Flags.Has(gfEnd)) {
    ZoomTo(float(Round(float(info.Distance) / FZoomBase)), info.Location);
  }
}

void TQuickCustomMemo::PanGesture(const TGestureEventInfo& info) {
  TQuickScroller* const scroller = VScroller();
  if (info.Flags.Has(gfBegin)) {
    FPanBase = VPos() + info.Location.Y;
  } else if (scroller && info.Flags.Has(gfEnd)) {
    scroller->EndGesture();
  } else if (scroller) {
    scroller->ScrollTo(FPanBase - info.Location.Y, true, {smGlide, smSample});
  }
}

}  // namespace evo
