#include "toolkit/PaintList.h"

#include <ranges>

#include "support/RectTools.h"
#include "toolkit/Composition.h"
#include "toolkit/QuickCanvas.h"

namespace evo {
namespace {

TVisiblePart Intersect(HRGN region, const TRect& rect) {
  if (rect.IsEmpty()) return {};
  TRegion part = RectRegion(rect);
  CombineRgn(part.get(), part.get(), region, RGN_AND);
  return TVisiblePart::Of(std::move(part));
}

void Subtract(HRGN region, HRGN part) { CombineRgn(region, region, part, RGN_DIFF); }

/// Walks a tree from the top of the z-order down. Its rectangles and regions are all in the root's coordinates.
class TPaintListBuilder {
 public:
  explicit TPaintListBuilder(TWinControl* root) : FRoot(root) {}

  void Build() {
    const TRect area = FRoot->GetRect_Outside();
    const TRegion remaining = RectRegion(area);
    if (IsCompositionHost(FRoot)) FBaseClip = FRoot->GetRgn_BaseClip();
    BuildPaintList({FRoot, {}, area, remaining.get()});
    if (FBaseClip && !EqualRgn(FBaseClip.get(), RectRegion(area).get())) ListOf(FRoot).BaseClip = std::move(FBaseClip);
  }

 private:
  /// One list in the making.
  struct TLevel {
    TWinControl* Owner;
    TPoint Origin;
    /// All that the owner may paint on.
    TRect Area;
    /// What nothing opaque has covered yet.
    HRGN Remaining;

    TRect Placed(const TRect& ownerRect) const { return RectIntersection(RectMoved(ownerRect, Origin), Area); }
    /// Children do not reach beyond the owner's bounds.
    TRect PlacedInside(const TRect& ownerRect) const {
      return Placed(RectIntersection(ownerRect, {0, 0, Owner->Width(), Owner->Height()}));
    }
    TRect AreaOfChild(const TControl* child) const {
      return PlacedInside(RectMoved(child->GetRect_Outside(), child->BoundsRect().TopLeft()));
    }
  };

  static TQuickPaintList& ListOf(TWinControl* owner) { return GetQuickCanvas(owner)->GetPaintList(); }

  void BuildPaintList(const TLevel& level) {
    TWinControl* owner = level.Owner;
    ListOf(owner).Clear();
    ListOf(owner).Built = true;
    // A control on its way out keeps no entries, so that nothing is painted or clipped through its children.
    if (!owner->Visible() || owner->IsDestroying()) return EmptyListsInside(owner);

    const TQuickFlags flags = GetQuickFlags(owner);
    const TRect ownArea = level.Placed(owner->GetRect_Outside());
    if (flags.Has(qfOverlay)) AddEntry(level, owner, ownArea, ekOverlay);
    for (TWinControl* child : owner->WinControls() | std::views::reverse) {
      IsComposedChild(child) ? AddComposedWindow(level, child) : CutOutWindow(level, child);
    }
    // A windowless control that is not the toolkit's is never painted by the host, so it must hide nothing either.
    for (TControl* child : owner->GraphicControls() | std::views::reverse) {
      if (!child->Visible() || !IsComposedChild(child) || GetQuickFlags(child).Has(qfNoOwnContent)) continue;
      AddEntry(level, child, level.AreaOfChild(child), ekWindowless);
    }
    if (!flags.Has(qfNoOwnContent)) AddEntry(level, owner, ownArea, ekOwnContent);
  }

  static void EmptyListsInside(TWinControl* owner) {
    for (TWinControl* child : owner->WinControls()) {
      if (!IsComposedChild(child)) continue;
      ListOf(child).Clear();
      ListOf(child).Built = true;
      EmptyListsInside(child);
    }
  }

  void AddComposedWindow(const TLevel& level, TWinControl* child) {
    TLevel inner{child, level.Origin + child->BoundsRect().TopLeft(), level.AreaOfChild(child), level.Remaining};
    // Nothing inside a translucent window hides what lies beneath that window.
    const TRegion ownRemaining = child->PaintAlpha() < kOpaquePaintAlpha ? CopyRegion(level.Remaining) : nullptr;
    if (ownRemaining) inner.Remaining = ownRemaining.get();
    // Listed whether or not its window exists yet, so that a tree renders into a bitmap before it is shown.
    if (child->Visible()) AddEntry(level, child, inner.Area, ekWindowed);
    BuildPaintList(inner);
    if (child->Visible()) {
      const TRegion window = RectRegion(level.PlacedInside(child->BoundsRect()));
      CombineRgn(FComposedWindows.get(), FComposedWindows.get(), window.get(), RGN_OR);
    }
  }

  /// A window that paints itself does so only where no other window lies over it.
  void CutOutWindow(const TLevel& level, const TWinControl* child) {
    if (!FBaseClip || !child->Visible()) return;
    const TRegion window = RectRegion(level.PlacedInside(child->BoundsRect()));
    Subtract(window.get(), FComposedWindows.get());
    Subtract(level.Remaining, window.get());
    Subtract(FBaseClip.get(), window.get());
  }

  static void AddEntry(const TLevel& level, TControl* control, const TRect& area, TPaintEntryKind kind) {
    TVisiblePart part = Intersect(level.Remaining, area);
    if (!part) return;
    if (part.Region) OffsetRgn(part.Region.get(), -level.Origin.X, -level.Origin.Y);
    const TPoint offset = control == level.Owner ? TPoint() : control->BoundsRect().TopLeft();
    *ListOf(level.Owner).Add() = {control, offset, RectMoved(part.Bounds, -level.Origin), std::move(part.Region), kind};

    if (kind == ekWindowed || kind == ekOverlay) return;
    const TRect opaque = RectIntersection(RectMoved(control->GetRect_Opacity(), level.Origin + offset), area);
    if (!opaque.IsEmpty()) Subtract(level.Remaining, RectRegion(opaque).get());
  }

  TWinControl* FRoot;
  TRegion FBaseClip;
  /// Those passed so far, which lie above all that is still to come.
  TRegion FComposedWindows = RectRegion();
};

}  // namespace

TVisiblePart TVisiblePart::Of(TRegion region) {
  RECT box{};
  const bool complex = GetRgnBox(region.get(), &box) == COMPLEXREGION;
  return {ToRect(box), complex ? std::move(region) : nullptr};
}

void TQuickPaintList::Clear() {
  for (TPaintEntry* entry : *this) *entry = {};
  SetCount(0);
  BaseClip.reset();
}

TVisiblePart TQuickPaintList::ClipToEntry(const TControl* control, const TRect& rect) const {
  for (const TPaintEntry* entry : *this) {
    if (entry->Control != control) continue;
    const TRect box = RectIntersection(rect, entry->Bounds);
    return entry->Region ? Intersect(entry->Region.get(), box) : TVisiblePart{box, nullptr};
  }
  return {};
}

void RebuildPaintList(TWinControl* root) {
  if (GetQuickCanvas(root)) TPaintListBuilder(root).Build();
}

}  // namespace evo
