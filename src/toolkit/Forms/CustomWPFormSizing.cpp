// TCustomWPForm: limits, the grid, snapping, and the messages by which the system moves and resizes it.

#include <algorithm>

#include "classlib/Application.h"
#include "classlib/Screen.h"
#include "support/RectTools.h"
#include "support/WinTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Forms/CustomWPForm.h"
#include "toolkit/Forms/WorkArea.h"

namespace evo {
namespace {

/// Beyond any screen, yet two of them can be subtracted.
constexpr int kFar = kNoValue / 2;
constexpr TRect kFarEdges{-kFar, -kFar, kFar, kFar};

/// How far a corner's zone reaches along the edges, at most.
constexpr int kCornerReach = 13;

/// How much of a form's width stays in reach, and how far its top may lie above either end of the area.
constexpr int kReachableWidth = 32;
constexpr int kTopSlack = 16;

/// Unlike `std::clamp` it takes limits that cross: the upper one wins.
constexpr int Limited(int value, int lowest, int highest) { return std::min(std::max(value, lowest), highest); }

constexpr int DownToGrid(int size, int minimum, int maximum, int step) {
  return Limited(size - (size - minimum) % step, minimum, maximum);
}

constexpr int NearestOnGrid(int size, int minimum, int step) {
  return minimum + std::max((size - minimum + step / 2) / step * step, 0);
}

/// The edges that the zone does not move stay.
constexpr TRect ResizedBy(TSizingZone zone, const TRect& rect, int width, int height) {
  return Bounds(MovesLeft(zone) ? rect.Right - width : rect.Left, MovesTop(zone) ? rect.Bottom - height : rect.Top,
                width, height);
}

constexpr TSizingZone SideAt(int position, int nearEnd, int farStart, TSizingZone nearSide, TSizingZone farSide) {
  return position < nearEnd ? nearSide : position >= farStart ? farSide : szMove;
}

}  // namespace

// Limits

void TCustomWPForm::SetMinMax(const TFormLimits& limits) {
  const int largest = Metrics().ScaleInt(kMaxFormSize);
  FMinMax = {limits.MinWidth, limits.MinHeight, std::min(limits.MaxWidth, largest),
             std::min(limits.MaxHeight, largest)};
  FCaptionSize = {limits.MinWidth, limits.MinHeight};
}

void TCustomWPForm::ResetMinMax() { SetMinMax({0, 0, kNoValue, kNoValue}); }

void TCustomWPForm::LockSizeToFrame() {
  const auto [width, height] = GetFrameInnerRect().Size();
  FMinMax = {width, height, width, height};
}

TSize TCustomWPForm::MinTrackSize() const {
  return {BorderSize().Width + FCaptionSize.Width, BorderSize().Height + FCaptionSize.Height};
}

TSize TCustomWPForm::MaxTrackSize() const {
  return {BorderSize().Width + FMinMax.MaxWidth, BorderSize().Height + FMinMax.MaxHeight};
}

void TCustomWPForm::ConstrainSize(int& width, int& height) {
  TQuickWindow::ConstrainSize(width, height);
  // A scale change brings the limits before the border, which would cut the scaled size short by a border.
  if (FMinMax.Fixed() || ControlState().Has(csScaling)) return;
  width = Limited(width, MinTrackSize().Width, MaxTrackSize().Width);
  height = Limited(height, MinTrackSize().Height, MaxTrackSize().Height);
}

void TCustomWPForm::ClampToWorkArea(int& left, int& top, int width, int) const {
  const TRect area = Parent() ? Parent()->ClientRect() : WorkAreaUnion();
  left = Limited(left, area.Left - width + kReachableWidth, area.Right - kReachableWidth);
  top = Limited(top, area.Top - kTopSlack, area.Bottom - kTopSlack);
}

// The grid, and snapping

void TCustomWPForm::SetSizingSnap(TPoint steps) { FSizingSnap = {std::max(steps.X, 1), std::max(steps.Y, 1)}; }

int TCustomWPForm::SnapWidthToGrid(int width) const {
  return DownToGrid(width, FMinMax.MinWidth, FMinMax.MaxWidth, FSizingSnap.X);
}

int TCustomWPForm::SnapHeightToGrid(int height) const {
  return DownToGrid(height, FMinMax.MinHeight, FMinMax.MaxHeight, FSizingSnap.Y);
}

void TCustomWPForm::SnapFormPosition(TPoint& topLeft) {
  TRect rect = Bounds(topLeft.X, topLeft.Y, Width(), Height());
  SnapFormRect(szMove, rect);
  topLeft = rect.TopLeft();
}

void TCustomWPForm::SnapFormRect(TSizingZone side, TRect& rect) {
  const bool snaps = ScreenSnap() && !IsKeyDown(VK_MENU);
  if (!IsSizing(side)) {
    if (snaps) rect = SnappedToNeighbours(rect);
    return;
  }

  TSize size = rect.Size();
  ConstrainSize(size.Width, size.Height);
  rect = ResizedBy(side, rect, size.Width, size.Height);

  if (snaps) {
    // The edges that stay are out of everything's reach. Along an axis that has a grid, nothing snaps.
    const TRect snapped = WithMovingEdges(rect, side, SnappedToNeighbours(WithMovingEdges(kFarEdges, side, rect)));
    if (FSizingSnap.X == 1) size.Width = snapped.Width();
    if (FSizingSnap.Y == 1) size.Height = snapped.Height();
  }

  // A collapsed form can be made wider and stay collapsed.
  if (side != szLeft && side != szRight) {
    size.Height = NearestOnGrid(size.Height, BorderSize().Height + FMinMax.MinHeight, FSizingSnap.Y);
  }
  size.Width = NearestOnGrid(size.Width, BorderSize().Width + FMinMax.MinWidth, FSizingSnap.X);
  rect = ResizedBy(side, rect, size.Width, size.Height);
}

TRect TCustomWPForm::SnappedToNeighbours(const TRect& rect) const {
  TRect snapped = rect;
  TPoint reach{SnapBuffer(), SnapBuffer()};
  const auto snapTo = [&](const TRect& obstacle) { SnapRectToRect(snapped, rect, obstacle, reach.X, reach.Y); };

  for (const TComponent* component : Application().Components()) {
    const auto* form = dynamic_cast<const TCustomWPForm*>(component);
    if (form && form != this && form->Visible() && form->Parent() == Parent() && !form->Maximized() &&
        form->ScreenSnap()) {
      snapTo(form->BoundsRect());
    }
  }

  const TRect area = Parent() ? GetLocalRect(Parent()) : Screen().MonitorFromRect(BoundsRect()).WorkareaRect;
  snapTo({-kFar, area.Top, area.Left, area.Bottom});
  snapTo({area.Left, -kFar, area.Right, area.Top});
  snapTo({area.Right, area.Top, kFar, area.Bottom});
  snapTo({area.Left, area.Bottom, area.Right, kFar});
  return snapped;
}

// Messages

TSizingZone TCustomWPForm::BorderZoneAt(TPoint windowPos) const {
  const auto across = [&](int nearEnd, int farWidth) {
    return FMinMax.FixedWidth() ? szMove : SideAt(windowPos.X, nearEnd, Width() - farWidth, szLeft, szRight);
  };
  const auto down = [&](int nearEnd, int farHeight) {
    return FMinMax.FixedHeight() ? szMove : SideAt(windowPos.Y, nearEnd, Height() - farHeight, szTop, szBottom);
  };

  if (const TSizingZone edge = down(FNCBorder.Top, FNCBorder.Bottom); edge != szMove) {
    const int reach = std::min(Width() / 3, kCornerReach);
    return CombineZones(across(reach, reach - FNCBorder.Left + FNCBorder.Right), edge);
  }
  if (const TSizingZone edge = across(FNCBorder.Left, FNCBorder.Right); edge != szMove) {
    const int reach = std::min(Height() / 3, kCornerReach);
    return CombineZones(edge, down(reach, reach - FNCBorder.Top + FNCBorder.Bottom));
  }
  return szMove;
}

void TCustomWPForm::WMNCHitTest(TMessage& message) {
  message.Result = HTCLIENT;
  if (!FBordered || (Parent() && Align() != alNone)) return;
  const TSizingZone zone = BorderZoneAt(ScreenToClient(message.Pos()) + FNCBorder.TopLeft());
  if (IsSizing(zone)) message.Result = HTLEFT + (zone - szLeft);
}

void TCustomWPForm::WMGetMinMaxInfo(TMessage& message) {
  TQuickWindow::HandleMessage(message);
  MINMAXINFO& info = message.Data<MINMAXINFO>();
  info.ptMinTrackSize = {MinTrackSize().Width, MinTrackSize().Height};
  info.ptMaxTrackSize = {MaxTrackSize().Width, MaxTrackSize().Height};
}

void TCustomWPForm::WMSizing(TMessage& message) {
  TRect& rect = message.Data<TRect>();
  // The system has one more code, for a window that is dragged out of its maximised state.
  SnapFormRect(message.WParam <= WMSZ_BOTTOMRIGHT ? TSizingZone(message.WParam) : szMove, rect);
  // One window can be locked at a time, and the message posted with the first lock ends it.
  if (rect.Size() != BoundsRect().Size() && FOptions.Has(wpNoFlickerSizing) && Parent() && !FLockedParent) {
    FLockedParent = LockWindowUpdate(Parent()->Handle());
    PostMessageW(Handle(), WM_WPUNLOCKUPDATE, 0, 0);
  }
  TQuickWindow::HandleMessage(message);
  message.Result = TRUE;
}

void TCustomWPForm::UnlockParent() {
  if (!std::exchange(FLockedParent, false)) return;
  LockWindowUpdate(nullptr);
  if (Parent() && !IsDestroying()) Parent()->Update();
}

TRect TCustomWPForm::MaximizedBounds(const TRect& proposed) const {
  return Parent() ? Parent()->ClientRect() : Screen().MonitorFromRect(proposed).WorkareaRect;
}

void TCustomWPForm::WMWindowPosChanging(TMessage& message) {
  WINDOWPOS& pos = message.Data<WINDOWPOS>();
  const TPoint place = pos.flags & SWP_NOMOVE ? BoundsRect().TopLeft() : TPoint{pos.x, pos.y};
  const TSize size = pos.flags & SWP_NOSIZE ? BoundsRect().Size() : TSize{pos.cx, pos.cy};
  const bool minimized = IsIconic(WindowHandle());

  // The system parks a minimised window out of sight on purpose.
  TPoint reachable = place;
  if (!minimized) ClampToWorkArea(reachable.X, reachable.Y, size.Width, size.Height);
  TRect bounds = Bounds(reachable.X, reachable.Y, size.Width, size.Height);
  if (WindowIsMaximized()) bounds = MaximizedBounds(bounds);

  if (const bool bordered = !minimized && !WindowIsMaximized(); bordered != FBordered) {
    SetBordered(bordered);
    // The client area is measured anew also for a change of state that keeps the size.
    pos.flags |= SWP_NOCOPYBITS | SWP_FRAMECHANGED;
  }
  pos.x = bounds.Left;
  pos.y = bounds.Top;
  pos.cx = bounds.Width();
  pos.cy = bounds.Height();
  if (bounds.TopLeft() != place) pos.flags &= ~SWP_NOMOVE;
  if (bounds.Size() != size) pos.flags &= ~SWP_NOSIZE;
  TQuickWindow::HandleMessage(message);
}

}  // namespace evo
