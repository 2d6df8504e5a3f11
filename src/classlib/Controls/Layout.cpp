// Bounds, anchors, alignment and scaling.

#include <algorithm>
#include <limits>

#include "classlib/Controls/Children.h"
#include "classlib/Exceptions.h"
#include "classlib/Graphics.h"
#include "classlib/ScopeExit.h"

namespace evo {
namespace {

constexpr TAnchors kFixedAnchors{akLeft, akTop};

struct TSpan {
  int Start;
  int End;
};

/// One axis of an anchored control, which is `length` long now and lay at `placed` when its parent was smaller by
/// `growth`. With neither end anchored it stays in the middle.
TSpan AnchoredSpan(TSpan placed, int length, int growth, bool atStart, bool atEnd) {
  if (atStart && atEnd) return {placed.Start, std::max(placed.Start, placed.End + growth)};
  const int start = atStart ? placed.Start : atEnd ? placed.End + growth - length : placed.Start + growth / 2;
  return {start, start + length};
}

/// The strip at one side of the room, for something of the given size.
TRect StripOf(const TRect& room, TAlign side, TSize size) {
  switch (side) {
    case alTop: return {room.Left, room.Top, room.Right, room.Top + size.Height};
    case alBottom: return {room.Left, room.Bottom - size.Height, room.Right, room.Bottom};
    case alLeft: return {room.Left, room.Top, room.Left + size.Width, room.Bottom};
    case alRight: return {room.Right - size.Width, room.Top, room.Right, room.Bottom};
    default: return room;
  }
}

void TakeStrip(TRect& room, TAlign side, TSize size) {
  if (side == alTop) room.Top += size.Height;
  if (side == alBottom) room.Bottom -= size.Height;
  if (side == alLeft) room.Left += size.Width;
  if (side == alRight) room.Right -= size.Width;
}

/// Of the controls that are aligned to one side, the one that lies nearest to it comes first.
int DistanceToSide(const TControl* control) {
  const TRect bounds = control->MarginBounds();
  switch (control->Align()) {
    case alTop: return bounds.Top;
    case alBottom: return -bounds.Bottom;
    case alLeft: return bounds.Left;
    case alRight: return -bounds.Right;
    default: return 0;
  }
}

void PlaceWithMargins(TControl& control, const TRect& outer) {
  const TRect bounds = control.AlignWithMargins() ? RectShrunk(outer, control.Margins()) : outer;
  control.SetAlignedBounds(Bounds(bounds.Left, bounds.Top, std::max(bounds.Width(), 0), std::max(bounds.Height(), 0)));
}

int Limited(int size, int minimum, int maximum) {
  return std::max(maximum > 0 ? std::min(size, maximum) : size, minimum);
}

TRect Scaled(const TRect& rect, int multiplier, int divisor) {
  const auto scale = [=](int value) { return MulDiv(value, multiplier, divisor); };
  return {scale(rect.Left), scale(rect.Top), scale(rect.Right), scale(rect.Bottom)};
}

}  // namespace

// One control's bounds

void TControl::SetBounds(int left, int top, int width, int height) {
  ConstrainSize(width, height);
  const TRect bounds = Bounds(left, top, width, height);
  if (bounds == FBounds) return;
  const TWatch alive(this);
  Invalidate();
  StoreBounds(bounds);
  Invalidate();
  Perform(WM_WINDOWPOSCHANGED);
  if (alive) RequestAlign();
  if (alive && !IsLoading()) Resize();
}

void TControl::StoreBounds(const TRect& bounds) {
  FBounds = bounds;
  if (FControlState.Has(csAligning)) return;
  UpdateAnchorRule();
  // A description may give a parent its size after the children have been placed for that size.
  if (IsLoading() && AsWinControl()) AsWinControl()->UpdateChildAnchorRules();
}

void TControl::SetAlignedBounds(const TRect& bounds) {
  const TWatch alive(this);
  const bool wasAligning = FControlState.Has(csAligning);
  FControlState.Include(csAligning);
  const TScopeExit restore([&] {
    if (alive) FControlState.Put(csAligning, wasAligning);
  });
  SetBoundsRect(bounds);
}

void TControl::SetClientSize(int width, int height) {
  SetBounds(Left(), Top(), Width() - ClientWidth() + width, Height() - ClientHeight() + height);
}

TRect TControl::MarginBounds() const { return FAlignWithMargins ? RectGrown(FBounds, FMargins) : FBounds; }

void TControl::SetAlign(TAlign align) {
  if (std::exchange(FAlign, align) == align) return;
  UpdateAnchorRule();
  RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
  if (std::exchange(FAnchors, anchors) != anchors) UpdateAnchorRule();
}

void TControl::SetMargins(const TRect& margins) {
  if (std::exchange(FMargins, margins) != margins) RequestAlign();
}

void TControl::SetAlignWithMargins(bool withMargins) {
  if (std::exchange(FAlignWithMargins, withMargins) != withMargins) RequestAlign();
}

void TControl::SetConstraints(const TSizeConstraints& constraints) {
  FConstraints = constraints;
  AdjustSize();
}

void TControl::SetAutoSize(bool autoSize) {
  if (std::exchange(FAutoSize, autoSize) != autoSize && autoSize) AdjustSize();
}

void TControl::ConstrainSize(int& width, int& height) {
  if (FAutoSize && !IsLoading()) {
    TSize wanted{width, height};
    GetAutoSize(wanted.Width, wanted.Height);
    // What the alignment stretches is not the control's to choose.
    if (FAlign != alClient && FAlign != alTop && FAlign != alBottom) width = wanted.Width;
    if (FAlign != alClient && FAlign != alLeft && FAlign != alRight) height = wanted.Height;
  }
  width = Limited(width, FConstraints.MinWidth, FConstraints.MaxWidth);
  height = Limited(height, FConstraints.MinHeight, FConstraints.MaxHeight);
}

void TControl::AdjustSize() {
  TSize size = FBounds.Size();
  ConstrainSize(size.Width, size.Height);
  SetBounds(Left(), Top(), size.Width, size.Height);
}

void TControl::RequestAlign() {
  if (FParent) FParent->Realign();
}

void TControl::UpdateAnchorRule() {
  if (FParent) FAnchorRule = {FBounds, FParent->ClientRect().Size()};
}

TRect TControl::AnchoredBounds(TSize parentSize) const {
  if (FAnchors == kFixedAnchors) return FBounds;
  const auto& [placed, oldSize] = FAnchorRule;
  const TSpan x = AnchoredSpan({placed.Left, placed.Right}, Width(), parentSize.Width - oldSize.Width,
                               FAnchors.Has(akLeft), FAnchors.Has(akRight));
  const TSpan y = AnchoredSpan({placed.Top, placed.Bottom}, Height(), parentSize.Height - oldSize.Height,
                               FAnchors.Has(akTop), FAnchors.Has(akBottom));
  return {x.Start, y.Start, x.End, y.End};
}

// A window's bounds

void TWinControl::SetBounds(int left, int top, int width, int height) {
  ConstrainSize(width, height);
  const TRect bounds = Bounds(left, top, width, height);
  if (bounds == FBounds) return;
  if (FHandle && !IsIconic(FHandle)) {
    SetWindowPos(FHandle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }

  if (WINDOWPLACEMENT placement{.length = sizeof placement}; FHandle && GetWindowPlacement(FHandle, &placement)) {
    placement.rcNormalPosition = ToRECT(bounds);
    SetWindowPlacement(FHandle, &placement);
  }
  const TWatch alive(this);
  const bool resized = bounds.Size() != FBounds.Size();
  StoreBounds(bounds);
  if (resized) Perform(WM_SIZE, SIZE_RESTORED, PointToLParam(ClientRect().BottomRight()));
  if (alive) RequestAlign();
}

TRect TWinControl::ClientRect() const {
  return {0, 0, std::max(Width() - FFrameSize.Width, 0), std::max(Height() - FFrameSize.Height, 0)};
}

void TWinControl::ReadWindowBounds() {
  RECT window;
  RECT client;
  if (IsIconic(FHandle) || !GetWindowRect(FHandle, &window) || !GetClientRect(FHandle, &client)) return;
  if (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD) {
    MapWindowPoints(nullptr, GetAncestor(FHandle, GA_PARENT), reinterpret_cast<POINT*>(&window), 2);
  }
  const TRect bounds = ToRect(window);
  FFrameSize = {bounds.Width() - client.right, bounds.Height() - client.bottom};
  if (bounds != FBounds) StoreBounds(bounds);
}

// Without a window the frame was not known. Learning of it is no reason for anchored children to move.
void TWinControl::AdoptWindowFrame() {
  const TSize assumed = ClientRect().Size();
  ReadWindowBounds();
  for (TControl* child : Controls()) {
    child->FAnchorRule.ParentSize.Width += ClientWidth() - assumed.Width;
    child->FAnchorRule.ParentSize.Height += ClientHeight() - assumed.Height;
  }
}

void TWinControl::WMWindowPosChanging(TMessage& message) {
  WINDOWPOS& pos = message.Data<WINDOWPOS>();
  if (!(pos.flags & SWP_NOSIZE) && !IsIconic(FHandle)) ConstrainSize(pos.cx, pos.cy);
  DefaultHandler(message);
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
  if (!message.LParam) return;
  constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE;
  const bool inPlace = (message.Data<WINDOWPOS>().flags & kInPlace) == kInPlace;
  const TWatch alive(this);
  DefaultHandler(message);
  if (alive && !inPlace) RequestAlign();
}

void TWinControl::WMSize() {
  const TWatch alive(this);
  Realign();
  if (alive && !IsLoading()) Resize();
}

// The children's layout

void TWinControl::SetPadding(const TRect& padding) {
  if (std::exchange(FPadding, padding) != padding) Realign();
}

void TWinControl::EnableAlign() {
  if (--FAlignLevel == 0 && FControlState.Has(csAlignmentNeeded)) Realign();
}

TDisableAlignScope::~TDisableAlignScope() {
  if (FControl) Guarded([this] { FControl->EnableAlign(); });
}

void TWinControl::Realign() {
  if (IsLoading() || IsDestroying()) return;
  if (AlignDisabled()) return FControlState.Include(csAlignmentNeeded);
  const TWatch alive(this);
  {
    ++FAlignLevel;
    // The requests that the children make as they are placed are met by this very pass.
    const TScopeExit finish([&] {
      if (!alive) return;
      --FAlignLevel;
      FControlState.Exclude(csAlignmentNeeded);
    });
    AlignControls();
  }
  if (alive && FAutoSize) AdjustSize();
}

void TWinControl::AdjustClientRect(TRect& rect) const { rect = RectShrunk(rect, FPadding); }

void TWinControl::AlignControls() {
  const auto isPlaced = [](const TControl* child) {
    return child->FAlign != alNone || child->FAnchors != kFixedAnchors;
  };
  if (std::ranges::none_of(FGraphicControls, isPlaced) && std::ranges::none_of(FWinControls, isPlaced)) return;

  const TWatch alive(this);
  TRect room = ClientRect();
  ForEachChild([size = room.Size()](TControl& child) {
    if (child.FAlign == alNone || child.FAlign == alCustom) child.SetAlignedBounds(child.AnchoredBounds(size));
  });
  if (alive) AdjustClientRect(room);
  for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alCustom}) {
    if (alive) AlignChildren(align, room);
  }
}

void TWinControl::AlignChildren(TAlign align, TRect& room) {
  std::vector<TControl*> aligned = Controls();
  std::erase_if(aligned, [align](const TControl* child) { return child->FAlign != align || !child->FVisible; });
  std::ranges::stable_sort(aligned, [&](TControl* first, TControl* second) {
    return align == alCustom ? OnAlignInsertBefore(this, first, second)
                             : DistanceToSide(first) < DistanceToSide(second);
  });

  for (const TWatch<TControl>& child : std::vector<TWatch<TControl>>(aligned.begin(), aligned.end())) {
    if (!child) continue;
    if (align == alCustom) {
      AlignCustomChild(*child, room);
      continue;
    }
    const TSize offered = child->MarginBounds().Size();
    PlaceWithMargins(*child, StripOf(room, align, offered));
    // A child that chose another size has to be pushed against the far sides once more.
    if (child && (align == alBottom || align == alRight)) {
      PlaceWithMargins(*child, StripOf(room, align, child->MarginBounds().Size()));
    }
    if (child) TakeStrip(room, align, child->MarginBounds().Size());
  }
}

void TWinControl::AlignCustomChild(TControl& child, TRect& room) {
  const TRect outer = child.MarginBounds();
  TPoint place = outer.TopLeft();
  TSize size = outer.Size();
  OnAlignPosition(this, &child, place.X, place.Y, size.Width, size.Height, room);
  PlaceWithMargins(child, Bounds(place.X, place.Y, size.Width, size.Height));
}

void TWinControl::UpdateChildAnchorRules() {
  for (TControl* child : Controls()) child->UpdateAnchorRule();
}

TRect TWinControl::GetControlExtents() const {
  constexpr int kFar = std::numeric_limits<int>::max();
  TRect extents{kFar, kFar, 0, 0};
  for (const TControl* child : Controls()) {
    if (!child->Visible()) continue;
    const TRect bounds = child->MarginBounds();
    extents = {std::min(extents.Left, bounds.Left), std::min(extents.Top, bounds.Top),
               std::max(extents.Right, bounds.Right), std::max(extents.Bottom, bounds.Bottom)};
  }
  return extents;
}

void TWinControl::GetAutoSize(int& width, int& height) {
  const TRect extents = GetControlExtents();
  if (extents.Left > extents.Right) return;
  width = extents.Right + FPadding.Right + FFrameSize.Width;
  height = extents.Bottom + FPadding.Bottom + FFrameSize.Height;
}

// Scaling

void TControl::ScaleBy(int multiplier, int divisor) {
  if (multiplier == divisor || multiplier <= 0 || divisor <= 0) return;
  FControlState.Include(csScaling);
  const TScopeExit finish([this] { FControlState.Exclude(csScaling); });
  ChangeScale(multiplier, divisor);
}

void TControl::ChangeScale(int multiplier, int divisor) {
  const auto scale = [=](int value) { return MulDiv(value, multiplier, divisor); };
  // The edges are scaled, not the sizes, so that neighbours which touch go on touching.
  const TRect bounds =
      FParent ? Scaled(FBounds, multiplier, divisor) : Bounds(Left(), Top(), scale(Width()), scale(Height()));
  FMargins = Scaled(FMargins, multiplier, divisor);
  FConstraints = {scale(FConstraints.MinWidth), scale(FConstraints.MinHeight), scale(FConstraints.MaxWidth),
                  scale(FConstraints.MaxHeight)};
  SetBoundsRect(bounds);
  if (!FParentFont) FFont->SetHeight(scale(FFont->Height()));
}

void TWinControl::ChangeScale(int multiplier, int divisor) {
  const TDisableAlignScope later(this);
  FPadding = Scaled(FPadding, multiplier, divisor);
  ForEachChild([=](TControl& child) { child.ChangeScale(multiplier, divisor); });
  TControl::ChangeScale(multiplier, divisor);
  UpdateChildAnchorRules();
}

}  // namespace evo
