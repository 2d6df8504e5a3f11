#include "toolkit/Composition.h"

#include "support/RectTools.h"
#include "toolkit/PaintList.h"
#include "toolkit/QuickCanvas.h"

namespace evo {
namespace {

/// Null when the control's host has no toolkit canvas.
TQuickPaintList* GetHostPaintList(TWinControl* control) {
  TQuickControlCanvasEx* canvas = GetQuickCanvas(FindCompositionHost(control));
  return canvas ? &canvas->GetPaintList() : nullptr;
}

TQuickPaintList* FindPaintList(const TControl* control) {
  const TQuickControlCanvasEx* canvas = GetQuickCanvas(control);
  return canvas ? canvas->PaintList() : nullptr;
}

bool CanRepaint(const TWinControl* host) { return host->HandleAllocated() && host->Visible(); }

void Redraw(const TWinControl* host, const TVisiblePart& part, TPoint offset) {
  if (!part) return;
  const RECT rect = ToRECT(RectMoved(part.Bounds, offset));
  if (part.Region) OffsetRgn(part.Region.get(), offset.X, offset.Y);
  // A window that is not the toolkit's paints its background when it is erased.
  const UINT erase = GetQuickCanvas(host) ? 0 : RDW_ERASE;
  RedrawWindow(host->WindowHandle(), &rect, part.Region.get(), RDW_INVALIDATE | RDW_NOCHILDREN | erase);
}

}  // namespace

bool IsCompositionHost(const TControl* control) { return GetQuickFlags(control).Has(qfCompositionHost); }

bool IsComposedChild(const TControl* control) {
  const TQuickControlCanvasEx* canvas = GetQuickCanvas(control);
  return canvas && !canvas->QuickFlags().Has(qfCompositionHost);
}

void SetCompositionHost(TWinControl* control, bool on) {
  const TQuickFlags flags = GetQuickFlags(control);
  const TQuickFlags wanted = on ? flags + qfCompositionHost + qfNoFlicker : flags - qfCompositionHost;
  if (wanted == flags) return;
  SetQuickFlags(control, wanted);
  InvalidatePaintList(control);
}

TWinControl* FindCompositionHost(TWinControl* control, TPoint& offset) {
  TPoint origin;
  for (TWinControl* candidate = control; GetQuickCanvas(candidate); candidate = candidate->Parent()) {
    if (IsCompositionHost(candidate)) {
      offset = offset + origin;
      return candidate;
    }
    origin = origin + candidate->BoundsRect().TopLeft();
  }
  return control;
}

TWinControl* FindCompositionHost(TWinControl* control) {
  TPoint offset;
  return FindCompositionHost(control, offset);
}

void InvalidatePaintList(TControl* control) {
  TWinControl* window = control->AsWinControl() ? control->AsWinControl() : control->Parent();
  if (TQuickPaintList* list = GetHostPaintList(window)) list->Built = false;
}

void InvalidatePaintListOfParent(TControl* control) {
  if (control->Parent()) InvalidatePaintList(control->Parent());
}

void EnsurePaintList(TWinControl* host) {
  const TQuickPaintList* list = FindPaintList(host);
  // A control that only stands in for a host may have a list that was built for a parent, and is not told of changes.
  if (list && (!list->Built || !IsCompositionHost(host))) RebuildPaintList(host);
}

bool PaintListUsable(TWinControl* host) {
  const TQuickPaintList* list = FindPaintList(host);
  if (!list || list->BlockCount > 0) return false;
  EnsurePaintList(host);
  return true;
}

void BeginHostAlignUpdate(TWinControl* control) {
  if (TQuickPaintList* list = GetHostPaintList(control)) ++list->BlockCount;
  control->DisableAlign();
}

void EndHostAlignUpdate(TWinControl* control) {
  const TWatch list(GetHostPaintList(control));
  control->EnableAlign();
  if (list) --list->BlockCount;
}

TBlockPaintListScope::TBlockPaintListScope(TWinControl* control) : FList(GetHostPaintList(control)) {
  if (FList) ++FList->BlockCount;
}

TBlockPaintListScope::~TBlockPaintListScope() {
  if (FList) --FList->BlockCount;
}

void InvalidateInHost(TWinControl* parent, const TControl* control, const TRect& rect) {
  TPoint offset;
  TWinControl* host = FindCompositionHost(parent, offset);
  if (!CanRepaint(host)) return;
  const TQuickPaintList* list = FindPaintList(parent);
  const bool listed = list && !host->ControlState().Has(csPaintCopy) && PaintListUsable(host);
  Redraw(host, listed ? list->ClipToEntry(control, rect) : TVisiblePart{rect, nullptr}, offset);
}

void InvalidateAreaInHost(TWinControl* control, const TRect& rect) {
  TPoint offset;
  const TWinControl* host = FindCompositionHost(control, offset);
  if (CanRepaint(host)) Redraw(host, {rect, nullptr}, offset);
}

void InvalidateOutsideRect(TControl* control) {
  if (!control->Parent()) return;
  InvalidateAreaInHost(control->Parent(), RectMoved(control->GetRect_Outside(), control->BoundsRect().TopLeft()));
}

void InvalidateWinControlRect(TWinControl* control, const TRect& rect) {
  if (!control->HandleAllocated()) return;
  const TRect part = RectIntersection(rect, control->GetRect_Outside());
  // A toolkit window without a host above it paints itself, so it is its own window that is invalidated.
  if (FindCompositionHost(control) != control) {
    InvalidateInHost(control->Parent(), control, RectMoved(part, control->BoundsRect().TopLeft()));
  } else {
    const RECT area = ToRECT(part);
    RedrawWindow(control->WindowHandle(), &area, nullptr, RDW_INVALIDATE);
  }
}

void InvalidateContent(TWinControl* control, const TRect& rect) {
  if (control->HandleAllocated())
    InvalidateInHost(control, control, RectIntersection(rect, control->GetRect_Outside()));
}

void SetPaintAlpha(TControl* control, int alpha) {
  const int previous = control->PaintAlpha();
  if (alpha == previous) return;
  control->StorePaintAlpha(alpha);
  // Whatever its style, since a translucent window's children hide nothing beneath it; no list heeds a crossing of 0.
  if ((alpha < kOpaquePaintAlpha) != (previous < kOpaquePaintAlpha)) InvalidatePaintListOfParent(control);
  InvalidateOutsideRect(control);
}

}  // namespace evo
