/*
 * Runs one drag at a time on the shared InfiniteDragState. The start records the position and
 * hides the cursor, each update turns the cursor's displacement into a delta, and the end returns
 * a mouse cursor to Start. Start.X doubles as the active flag, so kNoValue there makes updates
 * yield zero and lets a new drag begin. ShowCursor counts its calls, so each successful start
 * needs exactly one end.
 */
#include "controls/CommonQuickControls/InfiniteDrag.h"

#include "classlib/Exceptions.h"
#include "classlib/Screen.h"
#include "classlib/WinControl.h"
#include "support/RectTools.h"
#include "support/VistaUtil.h"

namespace evo {
namespace {

/// Room for a fast movement to be seen whole before the edge of the screen cuts it short.
constexpr int kWrapMargin = 32;
constexpr int kPenAndTouchMultiplier = 3;

bool ReadCursor(TPoint& point) {
  POINT position;
  if (!(VistaApis.GetPhysicalCursorPos ? VistaApis.GetPhysicalCursorPos : GetCursorPos)(&position)) return false;
  point = ToPoint(position);
  return true;
}

bool MoveCursor(TPoint point) {
  return (VistaApis.SetPhysicalCursorPos ? VistaApis.SetPhysicalCursorPos : SetCursorPos)(point.X, point.Y);
}

TRect WrapRectAround(TPoint point) {
  TRect rect = Screen().MonitorFromPoint(point).BoundsRect;
  if (RECT clip; GetClipCursor(&clip)) RectIntersectWith(rect, ToRect(clip));
  RectInflateBy(rect, -kWrapMargin);
  return rect;
}

/// An axis with no room between its margins does not wrap.
int Wrapped(int position, int low, int high) {
  // On a 1920-pixel axis with margins at 32 and 1888, a position of 1890 becomes 34 and 20 becomes
  // 1876, so the cursor lands as far inside as it had overshot.
  if (high <= low) return position;
  if (position < low) return position + (high - low);
  if (position > high) return position - (high - low);
  return position;
}

}  // namespace

bool BeginInfiniteDrag(TControl* control, TPoint screenPoint, TShiftState shift) {
  TInfiniteDragState& drag = InfiniteDragState;
  if (drag.IsActive()) return false;
  Guarded([&] {
    ControlPointToPhysical(control, screenPoint);
    drag = {.Start = screenPoint,
            .Current = screenPoint,
            .Delta = {},
            .PressShift = shift,
            .WrapRect = WrapRectAround(screenPoint)};
    // The assignment above resets Multiplier to 1, so a factor changed during an earlier drag does
    // not carry over.
    if (drag.IsPenOrTouch()) drag.Multiplier = kPenAndTouchMultiplier;
    ShowCursor(FALSE);
  });
  return drag.IsActive();
}

void UpdateInfiniteDrag() {
  TInfiniteDragState& drag = InfiniteDragState;
  drag.Delta = {};
  TPoint cursor;
  if (!drag.IsActive() || !ReadCursor(cursor)) return;

  // Old minus new, hence positive to the left: from 500 to 490 gives 10, or 30 with a pen.
  const TPoint moved = drag.Current - cursor;
  drag.Delta = {moved.X * drag.Multiplier, moved.Y * drag.Multiplier};
  drag.Current = cursor;
  if (drag.IsPenOrTouch()) return;

  const TRect& area = drag.WrapRect;
  const TPoint wrapped{Wrapped(cursor.X, area.Left, area.Right), Wrapped(cursor.Y, area.Top, area.Bottom)};
  // A cursor that the system would not move is still where it was, and the next movement counts from there.
  if (wrapped != cursor && MoveCursor(wrapped)) drag.Current = wrapped;
}

bool EndInfiniteDrag() {
  TInfiniteDragState& drag = InfiniteDragState;
  if (!drag.IsActive()) return false;
  // Moved before the cursor is shown, so the jump is not seen.
  if (!drag.IsPenOrTouch()) MoveCursor(drag.Start);
  ShowCursor(TRUE);
  drag.Start.X = kNoValue;
  return true;
}

void ControlPointToPhysical(TControl* control, TPoint& point) {
  if (!control || !VistaApis.LogicalToPhysicalPoint) return;
  while (control->Parent()) control = control->Parent();
  if (TWinControl* window = control->AsWinControl()) LogicalToPhysicalPt(window->Handle(), point);
}

}  // namespace evo
