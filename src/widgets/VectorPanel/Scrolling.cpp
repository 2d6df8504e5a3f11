// The panel's scrollers: their life, their places, and what they move.

#include <algorithm>

#include "support/RectTools.h"
#include "support/WinTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Scrolling.h"
#include "widgets/VectorPanel.h"

namespace evo {
namespace {

// Keeps up to two scroll bars inside the panel and moves its content with them. A maximum, set
// directly or measured from the children while they are aligned, makes SetMax create or free a
// bar. LayoutScrollers then plans both bars together, places them and updates the padding.
// Movement arrives in ScrollerChanged, which compares the position a bar displays with the one
// kept in FAxes and shifts the pixels and children by the difference. Calls into the bars can end
// the panel's life, so ForEachScroller answers whether it still exists.
constexpr int kMinThickness = 4;
constexpr int kLineSize = 32;
constexpr int kPageSize = 128;
/// Values for each pixel of a hidden-cursor drag.
constexpr float kHiddenDragSpeed = 2;
/// Classic scrollers stand out lighter than the colour they are given, by so much of its luma.
constexpr int kClassicLightening = 192;

TTrackBarOrientation Crossing(TTrackBarOrientation direction) {
  return direction == trVertical ? trHorizontal : trVertical;
}

/// The position nearest to `pos` from which a view of `length` shows as much of `start` to `end` as it can.
int PosShowing(int pos, int length, int start, int end) { return std::min(start, std::max(pos, end - length)); }

}  // namespace

TQuickScrollBoxScroller::TQuickScrollBoxScroller(TComponent* owner) : TNumBar(owner) {
  Touch().SetTabletOptions({toTouchUIForceOff, toFlickFallbackKeys});
}

void TQuickScrollBoxScroller::HandleMessage(TMessage& message) {
  if (message.Msg != WM_CONTEXTMENU) return TNumBar::HandleMessage(message);
  message.Result = 1;
}

// The scrollers' life

void TCustomVectorPanel::SetMax(TTrackBarOrientation direction, int max) {
  // A negative maximum means no scroller; zero or more calls for one, even if it ends up hidden.
  // Max is stored before CreateScroller reads it, and the TWatch is needed because the scrolling
  // done by FreeScroller may destroy the panel.
  TAxis& axis = FAxes[direction];
  if (std::exchange(axis.Max, max) == max) return;
  const TWatch alive(this);
  if (max < 0 && axis.Scroller) FreeScroller(direction);
  if (max >= 0 && alive && !axis.Scroller) CreateScroller(direction);
  if (alive) LayoutScrollers();
}

void TCustomVectorPanel::CreateScroller(TTrackBarOrientation direction) {
  auto* const scroller = Create<TQuickScrollBoxScroller>(this);
  FAxes[direction].Scroller = scroller;
  scroller->Hide();
  scroller->ControlStyle().Include(csNoDesignVisible);
  scroller->SetNoScroll(true);
  scroller->SetOptions(scroller->Options() - nbHideArrows + nb1To1KnobWidth);
  scroller->SetSmoothingTime(kBuiltInSmoothingMs);
  scroller->SetMoveSpeed(kHiddenDragSpeed);
  scroller->SetOrientation(direction);
  scroller->SetMax(FAxes[direction].Max);
  scroller->SetPosition(FAxes[direction].Pos);
  // Attached only after the maximum and position are set, so that setting them does not reach
  // ScrollerChanged while the bar is half built.
  scroller->OnChange = Bind<&TCustomVectorPanel::ScrollerChanged>(this);
  ApplyScrollerLook();
  scroller->SetParent(this);
}

void TCustomVectorPanel::FreeScroller(TTrackBarOrientation direction) {
  const TWatch alive(this);
  const TWatch scroller = FAxes[direction].Scroller;
  // Going back to 0 returns scrolled children to their unscrolled places. ScrollerChanged reads
  // the bar through FAxes, so it is called before the bar is freed; if the position in FAxes is 0
  // by then, it finds no distance and returns.
  scroller->ScrollTo(0, false);
  scroller->StopSmoothing(false);
  ScrollerChanged(scroller);
  if (scroller) scroller->Free();
  if (!alive || !FScrollOptions.Has(sbAutoPadding)) return;

  TRect padding = Padding();
  PaddingBeside(padding, direction) = 0;
  // In reversed position the horizontal bar's side is the top, which the caption needs as well, so
  // the caption's share is put back.
  padding.Top = FCaptionRect.Bottom;
  SetPadding(padding);
}

void TCustomVectorPanel::ControlListChanged(TControl* child, bool inserted) {
  TExtraQuickCustomControl::ControlListChanged(child, inserted);
  if (inserted && child->AsWinControl()) {
    // A child window inserted later goes on top in the z-order and would cover the bars.
    ForEachScroller([](TQuickScrollBoxScroller& scroller) { scroller.BringToFront(); });
  }
}

// Their look

void TCustomVectorPanel::SetScrollerSizes(int horizontal, int vertical) {
  FAxes[trHorizontal].Size = horizontal;
  FAxes[trVertical].Size = vertical;
  LayoutScrollers();
  ApplyScrollerLook();
}

void TCustomVectorPanel::SetScrollerColor(TColor color) {
  FScrollerColor = color;
  ApplyScrollerLook();
}

void TCustomVectorPanel::SetScrollerBtnStyle(TBtnFrameStyle style) {
  FScrollerBtnStyle = style;
  ApplyScrollerLook();
  LayoutScrollers();
}

void TCustomVectorPanel::SetScrollerStyle(TQuickScrollerStyle style) {
  FScrollerStyle = style;
  ApplyScrollerLook();
  LayoutScrollers();
}

void TCustomVectorPanel::ApplyScrollerLook() {
  const bool classic = FScrollerBtnStyle == FS_ClassicFlat2;
  const TColor color = ColorToRGB(ScrollerColor());
  ForEachScroller([&](TQuickScrollBoxScroller& scroller) {
    TNumBarOptions options = scroller.Options();
    options.Put(nbNotPressed, classic);
    scroller.SetOptions(options);
    const int otherSize = FAxes[Crossing(scroller.Orientation())].Size;
    // The arrows match the crossing bar's thickness, but are at least 4: a crossing size of 2
    // gives 4, and one of 0 falls back to the bar's own size. PlaceScroller sets the width again
    // from the planned bounds.
    scroller.SetArrowsWidth(otherSize > 0 ? std::max(otherSize, kMinThickness) : FAxes[scroller.Orientation()].Size);
    scroller.SetBtnStyle(FScrollerBtnStyle);
    scroller.SetStyle(FScrollerStyle);
    scroller.SetColor(classic ? ColorBrightenByLuma(color, kClassicLightening) : color);
    if (Transparent()) scroller.SetTransparentSolid(true);
  });
}

// Their places

TRect TCustomVectorPanel::GetViewRect() const {
  // Opaque bars take their strips away from the view; under other styles the content shows through
  // them and the view runs up to the panel's edges.
  return IsOpaqueStyle(FScrollerStyle) ? GetContentRect() : BelowCaption();
}

TRect TCustomVectorPanel::GetContentRect() const {
  TRect content = BelowCaption();
  const bool reversed = FScrollOptions.Has(sbReversedPosition);
  if (FAxes[trHorizontal].IsShown()) {
    const TRect bar = HScroller()->BoundsRect();
    if (reversed) {
      content.Top = bar.Bottom;
    } else {
      content.Bottom = bar.Top;
    }
  }
  if (FAxes[trVertical].IsShown()) {
    const TRect bar = VScroller()->BoundsRect();
    if (reversed) {
      content.Left = bar.Right;
    } else {
      content.Right = bar.Left;
    }
  }
  return content;
}

std::array<TCustomVectorPanel::TScrollerPlan, 2> TCustomVectorPanel::PlanScrollers() const {
  // Scrollers with a border share it with each other and with the frame.
  const bool bordered = FScrollerBtnStyle != FS_VectorTransparent && FScrollerBtnStyle != FS_Transparent;
  const int overlap = bordered ? Metrics().LineWidth : 0;
  const bool reversed = FScrollOptions.Has(sbReversedPosition);
  const TRect view = BelowCaption();
  TRect room = RectInflated(ClientRect(), FBorderStyle != bsNone ? overlap : 0);
  if (!FCaptionRect.IsEmpty()) room.Top = view.Top;

  const int height = std::min(std::max(HScrollerSize(), kMinThickness), room.Height());
  const int width = std::max(VScrollerSize(), kMinThickness);
  TScrollerPlan across{Bounds(room.Left, reversed ? room.Top : room.Bottom - height, room.Width(), height)};
  TScrollerPlan down{Bounds(reversed ? room.Left : room.Right - width, room.Top, width, room.Height())};
  const int heightTaken = reversed ? across.Bounds.Bottom - view.Top : view.Bottom - across.Bounds.Top;
  const int widthTaken = reversed ? down.Bounds.Right - view.Left : view.Right - down.Bounds.Left;

  const auto measure = [](TScrollerPlan& plan, const TAxis& axis, int length, int visibleLength) {
    plan.Range = axis.Scroller ? std::max(axis.Max - std::max(visibleLength, 0), 0) : 0;
    // A bar shows only if it is longer than one and a half times its thickness: at size 16, 24
    // pixels are too few and 25 are enough. A size of 0 hides the bar but leaves it its range.
    plan.Visible = plan.Range > 0 && axis.Size > 0 && 2 * length > 3 * axis.Size;
  };
  // Each narrows the other's view, so the vertical one may call for a horizontal one that was not needed before.
  for (int pass = 0; pass < 2; ++pass) {
    // Take a view of 200 by 100, bars 16 thick without overlap, HMax 190 and VMax 300. The first
    // pass finds no horizontal range but a vertical one of 200. The second measures 200 - 16 = 184
    // across, shows the horizontal bar for the missing 6, ends the vertical bar at 84 and widens
    // its range to 216.
    measure(across, FAxes[trHorizontal], room.Width(), view.Width() - (down.Visible ? widthTaken : 0));
    if (across.Visible && reversed) down.Bounds.Top = across.Bounds.Bottom - overlap;
    if (across.Visible && !reversed) down.Bounds.Bottom = across.Bounds.Top + overlap;
    measure(down, FAxes[trVertical], down.Bounds.Height(), view.Height() - (across.Visible ? heightTaken : 0));
  }
  return {across, down};
}

void TCustomVectorPanel::PlaceScroller(TQuickScrollBoxScroller& scroller, const TScrollerPlan& plan) {
  const bool paged = FScrollOptions.Has(sbPages);
  TNumBarOptions options = scroller.Options();
  options.Put(nbElastic, FScrollOptions.Has(sbElastic));
  options.Put(nbAutoElastic, FScrollOptions.Has(sbElastic));
  options.Put(nbPages, paged);
  if (paged && FScrollOptions.Has(sbEndless)) options.Include(nbEndless);

  const bool vertical = scroller.Orientation() == trVertical;
  const int length = vertical ? plan.Bounds.Height() : plan.Bounds.Width();
  const int thickness = vertical ? plan.Bounds.Width() : plan.Bounds.Height();
  scroller.SetOptions(options);
  scroller.SetMax(plan.Range);
  scroller.SetBoundsRect(plan.Bounds);
  // A page is as long as the bar's content, its border left out, so it is known only once the bar is placed; the
  // arrows' width, set next, lays the bar's cells out again for it.
  const TRect content = scroller.GetContentRect();
  const int pageLength = vertical ? content.Height() : content.Width();
  scroller.SetLineSize(paged ? pageLength : kLineSize);
  scroller.SetPageSize(paged ? pageLength : kPageSize);
  // Half the length at most, so that two arrows fit: a bar 20 long and 16 thick gets arrows of 10.
  scroller.SetArrowsWidth(std::min(length / 2, std::max(thickness, kMinThickness)));
  scroller.SetVisible(plan.Visible);
  scroller.SetInertiaTime(FScrollOptions.Has(sbInertia) ? kBuiltInInertiaMs : 0);
}

void TCustomVectorPanel::LayoutScrollers() {
  if (IsLoading() || IsDestroying()) return;
  const std::array<TScrollerPlan, 2> plans = PlanScrollers();
  const bool placed = ForEachScroller([&](TQuickScrollBoxScroller& scroller) {
    PlaceScroller(scroller, plans[scroller.Orientation()]);
    OnAdjustScroller(this, &scroller);
  });
  // A shorter range can leave a bar at another position; the content catches up here, before the
  // bars are linked and the padding is set.
  if (!placed || !FollowScrollers()) return;
  ForEachScroller([this](TQuickScrollBoxScroller& scroller) {
    const TAxis& other = FAxes[Crossing(scroller.Orientation())];
    scroller.SetLinkedScroller(other.IsShown() ? other.Scroller.Get() : nullptr);
  });
  PadForScrollers();
}

int& TCustomVectorPanel::PaddingBeside(TRect& padding, TTrackBarOrientation direction) const {
  if (FScrollOptions.Has(sbReversedPosition)) return direction == trVertical ? padding.Left : padding.Top;
  return direction == trVertical ? padding.Right : padding.Bottom;
}

void TCustomVectorPanel::PadForScrollers() {
  // A collapse has the padding to itself.
  if (!FScrollOptions.Has(sbAutoPadding) || FCollapseFade > 0) return;
  const bool reversed = FScrollOptions.Has(sbReversedPosition);
  TRect padding = Padding();
  // The padding reaches from the panel's edge to the bar's inner edge: at a height of 100, a bar
  // whose top is at 84 gives 16. In reversed position the horizontal bar hangs below the caption,
  // so its bottom edge already includes the caption's height.
  if (const TControl* bar = HScroller())
    PaddingBeside(padding, trHorizontal) = reversed ? bar->BoundsRect().Bottom : Height() - bar->Top();
  if (const TControl* bar = VScroller())
    PaddingBeside(padding, trVertical) = reversed ? bar->BoundsRect().Right : Width() - bar->Left();
  SetPadding(padding);
}

// The children

void TCustomVectorPanel::AdjustClientRect(TRect& rect) const {
  TExtraQuickCustomControl::AdjustClientRect(rect);
  if (FScrollOptions.Has(sbScrollChildren)) RectOffset(rect, -HPos(), -VPos());
}

void TCustomVectorPanel::AlignControls() {
  const TWatch alive(this);
  const auto room = [this] {
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    return rect;
  };
  // The room is compared rather than the maxima, and at most one more pass follows, so maxima that
  // keep changing the layout cannot loop here.
  const TRect usedRoom = room();
  TExtraQuickCustomControl::AlignControls();
  if (alive) UpdateAutoMaxima();
  // New maxima may have changed the padding or the position, and no request to align is heard in here.
  if (alive && room() != usedRoom) TExtraQuickCustomControl::AlignControls();
}

void TCustomVectorPanel::UpdateAutoMaxima() {
  if (!FScrollOptions.HasAny({sbAutoHMax, sbAutoVMax})) return;
  const TRect extent = GetChildrenExtent(this, emExact);
  // Children that do not scroll lie where they are at any position, so it adds nothing to their extent.
  const TPoint scrolled = FScrollOptions.Has(sbScrollChildren) ? TPoint{HPos(), VPos()} : TPoint{};
  const bool empty = extent.Left > extent.Right;
  // Scrolled children lie shifted by the position, so adding it makes the result the same wherever
  // the panel is scrolled: a bottom edge at 250 with VPos 50 and a padding of 10 gives a height of
  // 310. Without children both maxima become kNoScroller.
  const int width = empty ? kNoScroller : std::max(extent.Right + scrolled.X + Padding().Right, 0);
  const int height = empty ? kNoScroller : std::max(extent.Bottom + scrolled.Y + Padding().Bottom, 0);

  const TWatch alive(this);
  if (FScrollOptions.Has(sbAutoHMax)) SetHMax(width);
  if (alive && FScrollOptions.Has(sbAutoVMax)) SetVMax(height);
}

// Scrolling

void TCustomVectorPanel::SetPos(TTrackBarOrientation direction, int pos) {
  TAxis& axis = FAxes[direction];
  if (IsLoading()) {
    // The children are described where they lie at that position.
    axis.Pos = pos;
    if (axis.Scroller) axis.Scroller->SetPosition(pos);
  } else if (axis.Scroller) {
    // Within the content, since the elastic room is for gestures; a panel in view glides there as under the wheel.
    TScrollMoveFlags flags{smSoftLimits};
    flags.Put(smGlide, !IsNotShowing(this));
    axis.Scroller->ScrollTo(pos, true, flags);
  }
}

void TCustomVectorPanel::ScrollIntoView(const TRect& rect) {
  const TSize view = GetContentRect().Size();
  ForEachScroller([&](TQuickScrollBoxScroller& scroller) {
    // With a view of 100 at position 0, a span from 150 to 180 moves it to 80, just enough to show
    // the end. A span from 150 to 300 does not fit, so its start wins and the position is 150.
    const int pos = scroller.Orientation() == trVertical
                        ? PosShowing(scroller.Position(), view.Height, rect.Top, rect.Bottom)
                        : PosShowing(scroller.Position(), view.Width, rect.Left, rect.Right);
    if (scroller.CanScroll()) SetPos(scroller.Orientation(), pos);
  });
}

void TCustomVectorPanel::FinishGlides() {
  if (ForEachScroller([](TQuickScrollBoxScroller& scroller) { scroller.StopSmoothing(false); })) FollowScrollers();
}

/// Catches up with scrollers that have moved without telling. Answers whether the panel is still there.
bool TCustomVectorPanel::FollowScrollers() {
  return ForEachScroller([this](TQuickScrollBoxScroller& scroller) {
    if (scroller.DisplayPosition() != FAxes[scroller.Orientation()].Pos) ScrollerChanged(&scroller);
  });
}

void TCustomVectorPanel::ScrollerChanged(TObject* scroller) {
  const TTrackBarOrientation direction = scroller == VScroller() ? trVertical : trHorizontal;
  TAxis& axis = FAxes[direction];
  // During a glide the displayed position can differ from the target, and the content follows what
  // is displayed. Going from 100 to 130 gives a distance of -30, so the content moves up by 30. A
  // distance of 0 means that this position has been dealt with already.
  const int pos = axis.Scroller->DisplayPosition();
  const int distance = std::exchange(axis.Pos, pos) - pos;
  if (distance == 0) return;

  const TPoint shift = direction == trVertical ? TPoint{0, distance} : TPoint{distance, 0};
  ScrollView(shift);
  if (!IsNotShowing(this)) RefreshCursorPos();
  if (!FScrollOptions.Has(sbScrollChildren)) return;
  // The aligned children follow when the scope ends.
  const TDisableAlignScope later(this);
  Realign();
  ScrollChildren(this, shift.X, shift.Y);
}

/// Whether all that the view shows moves with the content.
bool TCustomVectorPanel::CanScrollPixels() const {
  if (FScrollOptions.Has(sbInvalidate) || Transparent() || FGradColor != clNone || PaintAlpha() < kOpaquePaintAlpha)
    return false;
  return std::ranges::none_of(Controls(), [this](const TControl* child) {
    // Copied pixels would carry along a child that stays put, so one such child besides the bars
    // forces a full repaint.
    const bool stays = !FScrollOptions.Has(sbScrollChildren) || GetQuickFlags(child).Has(qfNoScroll);
    return stays && child != HScroller() && child != VScroller();
  });
}

void TCustomVectorPanel::ScrollView(TPoint shift) {
  if (!CanScrollPixels()) return Invalidate();
  const TRect moved = GetContentRect();
  ScrollControlRect(this, moved, shift.X, shift.Y, {sfKeepUpdateRegion});

  // Content also shows through the scrollers, and children pass over the caption.
  const TRect all = GetLocalRect(this);
  // With bounds of 200 by 100 and content from (0, 20) to (184, 84), the strips are the rows 0 to
  // 20 and 84 to 100 and the column from 184 on; the left one is empty and skipped.
  for (const TRect& strip :
       {TRect{all.Left, all.Top, all.Right, moved.Top}, TRect{all.Left, moved.Bottom, all.Right, all.Bottom},
        TRect{all.Left, moved.Top, moved.Left, moved.Bottom}, TRect{moved.Right, moved.Top, all.Right, moved.Bottom}}) {
    if (!strip.IsEmpty()) InvalidateWinControlRect(this, strip);
  }
}

}  // namespace evo
