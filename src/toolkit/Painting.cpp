#include "toolkit/Painting.h"

#include <cstddef>
#include <span>
#include <vector>

#include "classlib/ScopeExit.h"
#include "graphics/DIBmp.h"
#include "graphics/ScratchDIB.h"
#include "support/RectTools.h"
#include "toolkit/Composition.h"
#include "toolkit/ControlTools.h"
#include "toolkit/PaintList.h"
#include "toolkit/QuickCanvas.h"

namespace evo {
namespace {

/// Empty when the region cannot be read.
std::vector<TRect> RectanglesOf(HRGN region) {
  // The header is as long as two rectangles, so the whole record can be read as an array of them.
  constexpr size_t kHeaderRects = sizeof(RGNDATAHEADER) / sizeof(TRect);
  static_assert(sizeof(RGNDATAHEADER) % sizeof(TRect) == 0);

  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<TRect> rects(size / sizeof(TRect));
  if (rects.size() < kHeaderRects || !GetRegionData(region, size, reinterpret_cast<RGNDATA*>(rects.data()))) return {};
  rects.erase(rects.begin(), rects.begin() + kHeaderRects);
  return rects;
}

TRect ClipBoxOf(HDC dc) {
  RECT box{};
  GetClipBox(dc, &box);
  return ToRect(box);
}

/// Where the device context's logical (0, 0) lies on its device.
TPoint DeviceOriginOf(HDC dc) {
  POINT origin{};
  LPtoDP(dc, &origin, 1);
  return ToPoint(origin);
}

/// The part of a window that the system lets `dc` draw on, in logical coordinates; null for any other device.
TRegion SystemClipOf(HDC dc) {
  TRegion region = RectRegion();
  POINT onScreen{};
  if (GetRandomRgn(dc, region.get(), SYSRGN) != 1 || !GetDCOrgEx(dc, &onScreen)) return nullptr;
  const TPoint origin = ToPoint(onScreen) + DeviceOriginOf(dc);
  OffsetRgn(region.get(), -origin.X, -origin.Y);
  return region;
}

/// Has `paint` fill a borrowed bitmap that stands for `area`, and blits that once.
template <class TPaint>
void PaintOffScreen(HDC dc, const TRect& area, TPaint paint) {
  if (area.IsEmpty()) return;
  const TScratchDIB scratch(area.Width(), area.Height(), skDIBSection);
  {
    const TOriginScope origin(*scratch, -area.TopLeft());
    paint(*scratch);
  }
  scratch->DrawToDC(dc, area.Left, area.Top, {0, 0, area.Width(), area.Height()});
}

/// Has `paint` draw on a copy of the clipped pixels, and cross-fades the copy back.
template <class TPaint>
void PaintTranslucent(TDIB& bitmap, int alpha, TPaint paint) {
  const TRect area = bitmap.DrawableClip();
  const TScratchDIB copy(area.Width(), area.Height(), skDIBSection);
  const TOriginScope origin(*copy, -area.TopLeft());
  bitmap.CopyTo(*copy, area.Left, area.Top, area);
  paint(*copy);
  if (bitmap.BitCount() == 32) {
    copy->AlphaDrawTo(bitmap, area.Left, area.Top, area, -alpha);
  } else {
    copy->BlendTo(bitmap, area.Left, area.Top, area, alpha);
  }
}

/// Runs `paint` with the clip narrowed to each rectangle in turn; once if there are none.
template <class TPaint>
void ForEachRectangle(TDIB& bitmap, std::span<const TRect> rects, TPaint paint) {
  if (rects.empty()) return paint();
  for (const TRect& rect : rects) {
    if (const TClipScope clip(bitmap, rect); clip) paint();
  }
}

void PaintInto(TControl* control, TDIB& bitmap, bool overlayPass = false) {
  if (control->IsDestroying()) return;
  const TPaintScope scope(*GetQuickCanvas(control), bitmap, overlayPass);
  control->Paint();
}

// Without a paint list: the parent first, then its windowless children from the bottom up.

void PaintOwnContent(TWinControl* control, TDIB& bitmap) {
  if (GetQuickCanvas(control)) {
    if (!GetQuickFlags(control).Has(qfNoOwnContent)) PaintInto(control, bitmap);
  } else if (const TBitmapDCScope dc(&bitmap); dc.Handle()) {
    control->Perform(WM_ERASEBKGND, WPARAM(dc.Handle()));
    control->PaintWindow(dc.Handle());
  }
}

std::vector<TWatch<TControl>> VisibleChildrenIn(const TWinControl* parent, const TRect& area) {
  std::vector<TWatch<TControl>> children;
  for (TControl* child : parent->GraphicControls()) {
    if (child->Visible() && RectsOverlap(child->BoundsRect(), area)) children.emplace_back(child);
  }
  return children;
}

void PaintUnlisted(TWinControl* control, TDIB& bitmap) {
  const auto children = VisibleChildrenIn(control, bitmap.GetClip());
  PaintOwnContent(control, bitmap);
  for (TControl* child : children) {
    if (!child) continue;
    const TOriginScope origin(bitmap, child->BoundsRect().TopLeft());
    const TClipScope clip(bitmap, GetLocalRect(child));
    if (!clip) continue;
    if (GetQuickCanvas(child)) {
      PaintInto(child, bitmap);
    } else if (const TBitmapDCScope dc(&bitmap); dc.Handle()) {
      child->Perform(WM_PAINT, WPARAM(dc.Handle()));
    }
  }
}

void PaintUnlisted(TWinControl* control, HDC dc) {
  const auto children = VisibleChildrenIn(control, ClipBoxOf(dc));
  {
    // What a child is going to cover would only flicker. A transparent child that paints straight onto the window
    // needs the parent's content beneath it, so only those that cover their bounds or paint off-screen are cut out.
    const TSaveDCScope saved(dc);
    for (const TControl* child : children) {
      if (!child->ControlStyle().Has(csOpaque) && !GetQuickFlags(child).Has(qfNoFlicker)) continue;
      const TRect bounds = child->BoundsRect();
      ExcludeClipRect(dc, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    }
    if (!ClipBoxOf(dc).IsEmpty()) control->PaintWindow(dc);
  }
  for (TControl* child : children) {
    if (!child) continue;
    const TSaveDCScope saved(dc);
    OffsetWindowOrgEx(dc, -child->Left(), -child->Top(), nullptr);
    if (IntersectClipRect(dc, 0, 0, child->Width(), child->Height()) > NULLREGION) child->Perform(WM_PAINT, WPARAM(dc));
  }
}

/// Paints lists from the bottom up. A bitmap's clip is only a box, so a control may draw on pixels that are hidden;
/// whatever hides them is opaque and comes later.
class TComposer {
 public:
  /// `dirty` is what needs painting, in the coordinates of the tree's root; null is the whole clip.
  explicit TComposer(HRGN dirty) : FDirty(dirty) {}

  void PaintTree(TWinControl* control, TDIB& bitmap) {
    if (control->IsDestroying() || bitmap.ClipEmpty()) return;
    const TWatch list(GetQuickCanvas(control)->PaintList());
    if (!list || control->ControlState().Has(csPaintCopy)) return PaintUnlisted(control, bitmap);
    // A `Paint` may change anything.
    for (int index = list->Count() - 1; index >= 0 && list; --index) {
      if (index < list->Count()) PaintEntry(*list->GetItem(index), bitmap);
    }
  }

 private:
  void PaintEntry(const TPaintEntry& entry, TDIB& bitmap) {
    const TWatch control = entry.Control;
    if (!control) return;
    const TVisiblePart part = PartToPaint(entry, bitmap.DrawableClip());
    if (!part) return;

    const TPaintEntryKind kind = entry.Kind;
    std::vector<TRect> rects;
    if (part.Region && kind != ekWindowed && GetQuickFlags(control).Has(qfPaintEachRect)) {
      OffsetRgn(part.Region.get(), -entry.Offset.X, -entry.Offset.Y);
      rects = RectanglesOf(part.Region.get());
    }
    const TClipScope clip(bitmap, part.Bounds);
    const TOriginScope origin(bitmap, entry.Offset);
    const TScopedValue inRoot(FOrigin, FOrigin + entry.Offset);
    ForEachRectangle(bitmap, rects, [&] {
      if (control) PaintComposedControl(control, kind, bitmap);
    });
  }

  TVisiblePart PartToPaint(const TPaintEntry& entry, const TRect& clip) const {
    const TRect box = RectIntersection(entry.Bounds, clip);
    if (box.IsEmpty() || (!entry.Region && !FDirty)) return {box, nullptr};
    TRegion region = RectRegion(RectMoved(box, FOrigin));
    if (FDirty) CombineRgn(region.get(), region.get(), FDirty, RGN_AND);
    OffsetRgn(region.get(), -FOrigin.X, -FOrigin.Y);
    if (entry.Region) CombineRgn(region.get(), region.get(), entry.Region.get(), RGN_AND);
    return TVisiblePart::Of(std::move(region));
  }

  void PaintComposedControl(TControl* control, TPaintEntryKind kind, TDIB& bitmap) {
    const auto paint = [&](TDIB& target) {
      kind == ekWindowed ? PaintTree(control->AsWinControl(), target) : PaintInto(control, target, kind == ekOverlay);
    };
    // A window's opacity is applied once, to its whole subtree.
    const int alpha = kind == ekOwnContent || kind == ekOverlay ? kOpaquePaintAlpha : control->PaintAlpha();
    if (alpha >= kOpaquePaintAlpha) {
      paint(bitmap);
    } else if (alpha > 0) {
      PaintTranslucent(bitmap, alpha, paint);
    }
  }

  HRGN FDirty;
  /// Of the list being painted, in the root's coordinates.
  TPoint FOrigin;
};

void Compose(TWinControl* control, TDIB& bitmap, HRGN dirty) {
  TWinControl* host = FindCompositionHost(control);
  EnsurePaintList(host);
  const TBlockPaintListScope block(GetQuickCanvas(host)->PaintList() ? host : nullptr);
  TComposer(dirty).PaintTree(control, bitmap);
}

void PaintToDC(TWinControl* control, HDC dc, const TRect& area, HRGN dirty) {
  if (area.IsEmpty() || control->IsDestroying()) return;
  const TQuickPaintList* list = GetQuickCanvas(control)->PaintList();
  if (!list && !GetQuickFlags(control).Has(qfNoFlicker)) return PaintUnlisted(control, dc);

  const TSaveDCScope saved(dc);
  EnsurePaintList(FindCompositionHost(control));
  if (list && list->BaseClip) {
    const TRegion clip = CopyRegion(list->BaseClip.get());
    const TPoint origin = DeviceOriginOf(dc);
    OffsetRgn(clip.get(), origin.X, origin.Y);
    ExtSelectClipRgn(dc, clip.get(), RGN_AND);
  }
  PaintOffScreen(dc, RectIntersection(area, ClipBoxOf(dc)), [&](TDIB& bitmap) { Compose(control, bitmap, dirty); });
}

}  // namespace

void PaintControlTree(TWinControl* control, HDC dc) {
  if (dc) return PaintToDC(control, dc, ClipBoxOf(dc), nullptr);

  const HWND window = control->WindowHandle();
  if (!window) return;
  if (FindCompositionHost(control) != control) {
    RedrawWindow(window, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME | RDW_NOERASE | RDW_NOCHILDREN);
    return;
  }
  const TRegion dirty = RectRegion();
  const bool complex = GetUpdateRgn(window, dirty.get(), FALSE) == COMPLEXREGION;
  PAINTSTRUCT paint;
  if (!BeginPaint(window, &paint)) return;
  const TScopeExit endPaint([&] { EndPaint(window, &paint); });
  PaintToDC(control, paint.hdc, ToRect(paint.rcPaint), complex ? dirty.get() : nullptr);
}

void PaintControlTree(TWinControl* control, TDIB& bitmap) {
  if (GetQuickCanvas(control)) Compose(control, bitmap, nullptr);
}

void PaintWindowlessControl(TControl* control, HDC dc) {
  if (!dc || control->IsDestroying()) return;
  const TQuickFlags flags = GetQuickFlags(control);
  if (!flags.Has(qfNoFlicker)) {
    const TPaintScope scope(*GetQuickCanvas(control), dc);
    return control->Paint();
  }

  const TWatch alive(control);
  const TRegion clip = flags.Has(qfPaintEachRect) ? SystemClipOf(dc) : nullptr;
  PaintOffScreen(dc, RectIntersection(ClipBoxOf(dc), GetLocalRect(control)), [&](TDIB& bitmap) {
    if (flags.Has(qfTransparent) && control->Parent()) {
      const TOriginScope atParent(bitmap, -control->BoundsRect().TopLeft());
      PaintOwnContent(control->Parent(), bitmap);
    }
    ForEachRectangle(bitmap, clip ? RectanglesOf(clip.get()) : std::vector<TRect>(), [&] {
      if (alive) PaintInto(control, bitmap);
    });
  });
}

void RenderHostToDIB(TControl* control, TDIB& bitmap, int x, int y) {
  TWinControl* window = control->AsWinControl() ? control->AsWinControl() : control->Parent();
  if (!window) return RenderControlToDIBmp(control, bitmap, x, y);
  TPoint inHost = window == control ? TPoint() : control->BoundsRect().TopLeft();
  TWinControl* host = FindCompositionHost(window, inHost);
  const TOriginScope origin(bitmap, TPoint{x, y} - inHost);
  const TClipScope clip(bitmap, host->GetRect_Outside());
  PaintControlTree(host, bitmap);
}

void RenderControlToDIBmp(TControl* control, TDIB& bitmap, int x, int y) {
  if (!GetQuickCanvas(control)) return;
  const TOriginScope origin(bitmap, {x, y});
  const TClipScope clip(bitmap, control->GetRect_Outside());
  const TControlStateScope copying(control, csPaintCopy);
  PaintInto(control, bitmap);
}

}  // namespace evo
