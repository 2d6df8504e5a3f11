/*
 * Scrolls in two separate ways: `ScrollChildren` moves the child controls, while
 * `ScrollControlRect` moves pixels already drawn in the composition host's window. Pixels are
 * copied only where the control alone shows, unless the caller waives that check; elsewhere the
 * rectangle is invalidated. Children flagged to stay put are left out both of the moving and of
 * the measured extent.
 */
#include "toolkit/Scrolling.h"

#include <algorithm>

#include "support/RectTools.h"
#include "toolkit/Composition.h"
#include "toolkit/ControlTools.h"
#include "toolkit/PaintList.h"
#include "toolkit/QuickCanvas.h"

namespace evo {
namespace {

bool Scrolls(const TControl* child) {
  const auto* flagged = dynamic_cast<const TQuickFlagged*>(child);
  return !flagged || !flagged->NoScroll();
}

/// Whether something that its host paints after a composed control reaches into a rectangle of it: the pixels there
/// are not the control's own to move.
bool IsPaintedOver(const TWinControl* control, const TWinControl* host, TRect rect) {
  for (const TWinControl* child = control; child != host; child = child->Parent()) {
    rect = RectMoved(rect, child->BoundsRect().TopLeft());
    const TQuickPaintList* list = GetQuickCanvas(child->Parent())->PaintList();
    // Without a list there is no telling what lies on top, so the answer is the cautious one.
    if (!list) return true;
    for (int index = 0; index < list->Count(); ++index) {
      const TPaintEntry& entry = *list->GetItem(index);
      // Entries ahead of the child's own are those painted over it; the ones behind it do not
      // matter.
      if (entry.Control == child) break;
      if (RectsOverlap(entry.Bounds, rect)) return true;
    }
  }
  return false;
}

/// The box around what the parent's paint list shows of a rectangle of a composed control; `movable` says whether
/// the pixels in it are the control's alone, so that scrolling may move them.
TRect VisibleBox(TWinControl* control, TWinControl* host, const TRect& rect, bool& movable) {
  movable = true;
  if (host == control || !PaintListUsable(host)) return rect;
  const TPoint origin = control->BoundsRect().TopLeft();
  const TQuickPaintList& list = GetQuickCanvas(control->Parent())->GetPaintList();
  // The list is in the parent's coordinates, so the rectangle is moved there and the result back.
  const TVisiblePart part = list.ClipToEntry(control, RectMoved(rect, origin));
  const TRect box = RectMoved(part.Bounds, -origin);
  movable = part && !part.Region && !IsPaintedOver(control, host, box);
  return box;
}

void ScrollKeepingUpdateRegion(HWND window, const TRect& rect, int dx, int dy) {
  const TRegion pending = RectRegion();
  const TRegion area = RectRegion(rect);
  const TRegion scratch = RectRegion();
  GetUpdateRgn(window, pending.get(), FALSE);
  // When the whole area awaits painting already, there are no valid pixels to move.
  if (CombineRgn(scratch.get(), area.get(), pending.get(), RGN_DIFF) == NULLREGION) return;

  // The part still to be painted travels with the pixels. With an area 100 high scrolled by -10, a
  // pending band at 40 to 50 becomes 30 to 40, and the uncovered strip at 90 to 100 is added to it
  // below. Pending parts outside the area stay as they are.
  OffsetRgn(pending.get(), dx, dy);
  CombineRgn(pending.get(), pending.get(), area.get(), RGN_AND);
  const RECT box = ToRECT(rect);
  RedrawWindow(window, &box, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
  ScrollWindowEx(window, dx, dy, &box, &box, scratch.get(), nullptr, 0);
  CombineRgn(pending.get(), pending.get(), scratch.get(), RGN_OR);
  RedrawWindow(window, nullptr, pending.get(), RDW_INVALIDATE | RDW_NOCHILDREN);
}

}  // namespace

TRect GetChildrenExtent(const TWinControl* control, TExtentMode mode) {
  // From the origin, the far edges never fall below 0, even if every child lies at negative
  // coordinates. When no child counts, the starting values are returned.
  const int farEdge = mode == emFromOrigin ? 0 : -kNoValue;
  TRect extent{kNoValue, kNoValue, farEdge, farEdge};
  for (const TControl* child : control->Controls()) {
    if (!child->Visible() || !Scrolls(child)) continue;
    const TRect room = child->MarginBounds();
    extent = {std::min(extent.Left, room.Left), std::min(extent.Top, room.Top), std::max(extent.Right, room.Right),
              std::max(extent.Bottom, room.Bottom)};
  }
  return extent;
}

void ScrollChildren(TWinControl* control, int dx, int dy, UINT swpFlags) {
  if (dx == 0 && dy == 0) return;
  std::vector<TControl*> children = control->Controls();
  // Aligned children are left to `Realign`, which would undo a shift.
  std::erase_if(children, [](const TControl* child) { return !Scrolls(child) || child->Align() != alNone; });
  if (children.empty()) return;

  const TWatch alive(control);
  const TDisableAlignScope noAlign(control);
  HDWP batch = BeginDeferWindowPos(int(children.size()));
  for (TControl* child : children) {
    child->StoreBounds(RectMoved(child->BoundsRect(), {dx, dy}));
    const TWinControl* window = child->AsWinControl();
    if (!window || !window->HandleAllocated() || !batch) continue;
    const UINT flags =
        swpFlags | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | (IsComposedChild(child) ? SWP_NOREDRAW : 0);
    batch = DeferWindowPos(batch, window->WindowHandle(), nullptr, child->Left(), child->Top(), 0, 0, flags);
  }
  // Moving the windows sends messages whose handlers may need the list or destroy the control, so
  // the list is dropped first and `alive` is checked afterwards.
  InvalidatePaintList(control);
  if (batch) EndDeferWindowPos(batch);
  if (alive) control->Realign();
}

void ScrollControlRect(TWinControl* control, TRect rect, int dx, int dy, TScrollFlags flags) {
  if ((dx == 0 && dy == 0) || IsNotShowing(control)) return;
  TPoint offset;
  TWinControl* host = FindCompositionHost(control, offset);
  bool movable = true;
  // With `sfNoClip` the rectangle counts as movable unchecked, so the caller must know that
  // nothing else shows in it.
  if (!flags.Has(sfNoClip)) rect = VisibleBox(control, host, rect, movable);
  if (rect.IsEmpty()) return;

  if (flags.Has(sfInvalidate) || !movable) return InvalidateWinControlRect(control, rect);
  const TRect inHost = RectMoved(rect, offset);
  if (flags.Has(sfKeepUpdateRegion)) return ScrollKeepingUpdateRegion(host->WindowHandle(), inHost, dx, dy);
  const RECT box = ToRECT(inHost);
  // The box is both source and clip, so no pixel outside it changes; the strip that the move
  // uncovers is invalidated.
  ScrollWindowEx(host->WindowHandle(), dx, dy, &box, &box, nullptr, nullptr, SW_INVALIDATE);
}

}  // namespace evo
