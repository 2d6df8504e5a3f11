/*
 * Does for a windowless control what the system does for a window: it repaints the old and new
 * places when the bounds change, reports the change by message, and passes invalidation to the
 * parent's host. The hot rectangle is kept in step with the size and margins. Handlers run in the
 * middle of these steps, so the code watches for the control's own destruction.
 */
#include "toolkit/QuickGraphicControl.h"

#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Painting.h"

namespace evo {
namespace {

/// The only control that may open a context menu. Holding a finger on a control that takes touch itself leaves none, so
/// that no menu of an earlier right press can open from that touch either.
constinit TWatch<TControl> LastRightPressed;

}  // namespace

TQuickGraphicControl::TQuickGraphicControl(TComponent* owner)
    : TQuickControl(owner, TQuickFlags{qfSolid, qfTouchHitTest}) {
  CreateQuickCanvas();
}

void TQuickGraphicControl::SetSolid(bool solid) {
  SetQuickFlag(qfSolid, solid);
  ControlStyle().Put(csNoStdEvents, !solid);
}

void TQuickGraphicControl::SetHotMargins(bool on) {
  SetQuickFlag(qfHotMargins, on);
  UpdateHotRect();
}

void TQuickGraphicControl::UpdateHotRect() {
  const TRect reach = HotMargins() ? Margins() : TRect();
  // With a width of 100 and side margins of 4 and 6, it reaches from -4 to 106.
  FHotRect = {-reach.Left, -reach.Top, Width() + reach.Right, Height() + reach.Bottom};
}

bool TQuickGraphicControl::DesignHitTest(TPoint point) {
  return QuickFlags().Has(qfDesignHitTest) && point.Y > Height() / 4;
}

void TQuickGraphicControl::SetBounds(int left, int top, int width, int height) {
  const TRect bounds = Bounds(left, top, width, height);
  if (bounds == BoundsRect()) return;
  const TWatch alive(this);
  // Has to come before `StoreBounds`, while the control still knows the place that it leaves.
  if (Visible()) InvalidateOutsideRect(this);
  StoreBounds(bounds);
  InvalidatePaintListOfParent(this);
  Perform(WM_WINDOWPOSCHANGED);
  if (alive) RequestAlign();
  if (!alive) return;
  if (Visible()) InvalidateControl();
  if (!IsLoading()) Resize();
}

void TQuickGraphicControl::RequestAlign() {
  const TWatch alive(this);
  TQuickControl::RequestAlign();
  if (alive) UpdateHotRect();
}

void TQuickGraphicControl::InvalidateRect(const TRect& rect) {
  if (!Parent()) return;
  // Clipped in the control's own coordinates first, then moved into the parent's.
  InvalidateInHost(Parent(), this, RectMoved(RectIntersection(rect, GetRect_Outside()), BoundsRect().TopLeft()));
}

void TQuickGraphicControl::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT: return PaintWindowlessControl(this, reinterpret_cast<HDC>(message.WParam));
    case WM_WINDOWPOSCHANGED: return UpdateHotRect();
    case WM_RBUTTONDOWN:
      LastRightPressed = ControlStyle().Has(csTouch) && PointerOrigin().Has(ssTouch) ? nullptr : this;
      break;
    case WM_CONTEXTMENU:
      if (LastRightPressed == this) break;
      message.Result = 1;
      return;
  }
  TQuickControl::HandleMessage(message);
}

void TQuickGraphicControl::ChangeScale(int multiplier, int divisor) {
  // Takes the reach beyond the bounds while the old size is still known, so a rectangle set by
  // `SetHotRect` scales too. At 3/2, a width of 100 with a right edge of 106 becomes 150 and 159.
  TRect reach{FHotRect.Left, FHotRect.Top, FHotRect.Right - Width(), FHotRect.Bottom - Height()};
  RectScale(reach, multiplier, divisor);
  TQuickControl::ChangeScale(multiplier, divisor);
  FHotRect = {reach.Left, reach.Top, Width() + reach.Right, Height() + reach.Bottom};
}

}  // namespace evo
