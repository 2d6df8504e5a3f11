// The scroller's life, its options, and the look and places of its parts.

#include <algorithm>
#include <cmath>

#include "classlib/Colors.h"
#include "controls/CommonQuickControls/InfiniteDrag.h"
#include "graphics/QuickFont.h"
#include "support/AutoRepeat.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "widgets/QuickScroller/Parts.h"

namespace evo {
namespace {

// Creates the knob and the arrows, styles them and works out where they go. Changes of option,
// style or size end in ApplyBtnStyle for the look and LayoutParts for the places. LayoutParts sets
// the arrows, then the track between them, then the knob's length through UpdateKnobSize, which
// ends in PlaceKnob. That order matters, since ValueToPixel and PixelToValue read the track and
// the knob's base length. While the control is loading or has no knob, these layout steps return
// at once.
constexpr TFXSpeed kHoverAttack = 96;
constexpr TFXSpeed kHoverRelease = 48;
/// More than any bar has room to show.
constexpr double kMaxPages = 0x7FFF;

TQuickBorderStyle PartBorder(TBtnFrameStyle style, bool onTransparentTrack) {
  switch (style) {
    case FS_ClassicFlat2: return bsBlack;
    case FS_VectorTransparent: return bsNone;
    case FS_SoberGlass: return bsRoomSingle;
    default: return onTransparentTrack ? bsOpaqueMiterSingle : bsRoomSingle;
  }
}

TBtnCornerStyle OuterCorner(TQuickScrollerStyle style, bool vertical) {
  switch (style) {
    case ssArrowEnds: return vertical ? BC_Arrow_Out_V : BC_Arrow_Out_H;
    case ssRoundedEnds: return vertical ? BC_Rounded_Full_V : BC_Rounded_Full_H;
    default: return BC_Square;
  }
}

std::wstring NumberText(double value) { return std::to_wstring(Round64(value)); }

}  // namespace

// Life

TQuickScroller::TQuickScroller(TComponent* owner) : TQuickBorderedControl(owner) {
  SetQuickFlags(QuickFlags() + qfNoFlicker + qfTouchHitTest);
}

void TQuickScroller::AfterConstruction() {
  TQuickBorderedControl::AfterConstruction();
  // The knob comes first: without it SetOptions stores the options and returns.
  FKnob = Create<TQuickScrollerHandle>(this);
  FKnob->SetParent(this);
  SetColor(clSilver);
  SetOptions(FOptions);
}

void TQuickScroller::BeforeDestruction() {
  StopAutoRepeatFor(this);
  if (std::exchange(FDrag, {}).Mode == dmHiddenCursor) EndInfiniteDrag();
  // The parts are freed next, and the window may still hear of its size or focus after that.
  FKnob = nullptr;
  FArrows = {};
  FScrollKey = 0;
  TQuickBorderedControl::BeforeDestruction();
}

void TQuickScroller::Loaded() {
  TQuickBorderedControl::Loaded();
  SetOptions(FOptions + nbPaint_Arrows + nbPaint_Handle);
}

void TQuickScroller::ChangeScale(int multiplier, int divisor) {
  const int line = Metrics().LineWidth;
  // The line is border and does not scale: 23 with a line of 1, scaled by 3/2, gives 3 * 22 / 2 +
  // 1 = 34.
  const int arrowsWidth = multiplier * (FArrowsWidth - line) / divisor + line;
  TQuickBorderedControl::ChangeScale(multiplier, divisor);
  // The two arrows share a line, so 34 makes the bar 67 long.
  if (FOptions.Has(nbArrowsOnly)) IsVertical() ? SetHeight(2 * arrowsWidth - line) : SetWidth(2 * arrowsWidth - line);
  SetArrowsWidth(arrowsWidth);
}

void TQuickScroller::EnabledChanged() {
  const TWatch alive(this);
  TQuickBorderedControl::EnabledChanged();
  // The parts are visible only while the control is enabled.
  if (alive) LayoutParts();
}

// Options

void TQuickScroller::SetOptions(TNumBarOptions options) {
  FOptions = options;
  if (!FKnob) return;
  // Both arrows are made together the first time they are wanted, so elsewhere a test of the start
  // arrow stands for both; later they are merely hidden.
  if (!options.Has(nbHideArrows) && !FArrows[enStart]) {
    for (const TEnd end : {enStart, enFar}) {
      FArrows[end] = Create<TQuickScrollerBtn>(this);
      FArrows[end]->SetParent(this);
    }
    // Its hot rectangle may reach over them.
    FKnob->BringToFront();
  }
  // Removes an old number, and with it a text from SetText; PlaceKnob writes the number anew if it
  // is wanted.
  FKnob->SetCaption({});
  FKnob->SetOption(tbTextCenterUpper, options.Has(nbShowNumber));
  SetSelMin(FSelMin);
  ApplyBtnStyle();
  LayoutParts();
}

void TQuickScroller::SetOrientation(TTrackBarOrientation orientation) {
  FOrientation = orientation;
  ApplyBtnStyle();
  LayoutParts();
}

void TQuickScroller::SetArrowsWidth(int width) {
  FArrowsWidth = width;
  LayoutParts();
}

const std::wstring& TQuickScroller::Text() const { return FKnob->Caption(); }

void TQuickScroller::SetText(std::wstring_view text) { FKnob->SetCaption(text); }

// The look

void TQuickScroller::SetStyle(TQuickScrollerStyle style) {
  FStyle = style;
  // Must come before the parts are styled, as their border depends on Transparent().
  SetTransparent(!IsOpaqueStyle(style));
  // The parts' colours and borders follow the style, and so may the knob's length.
  SetBtnStyle(FBtnStyle);
}

void TQuickScroller::SetBtnStyle(TBtnFrameStyle style) {
  // Folded into one style, since KnobHasBorder and PartBorder test for FS_VectorTransparent.
  FBtnStyle = style == FS_Transparent ? FS_VectorTransparent : style;
  ApplyBtnStyle();
  LayoutParts();
}

void TQuickScroller::UpdateWindowStyle() {
  TQuickBorderedControl::UpdateWindowStyle();
  ApplyBtnStyle();
}

void TQuickScroller::ColorChanged() {
  TQuickBorderedControl::ColorChanged();
  ApplyBtnStyle();
}

TColor TQuickScroller::GetBackColor() const { return FStyle == ssSoberOpaque ? Color() : GetParentBackColor(this); }

void TQuickScroller::ApplyBtnStyle() {
  if (!FKnob) return;
  FShade.Init(ColorToRGB(Color()), kDefaultBevelDepth);
  StylePart(*FKnob);
  if (!FArrows[enStart]) return;
  for (const TEnd end : {enStart, enFar}) {
    StylePart(*FArrows[end]);
    ShapeArrow(end);
  }
}

void TQuickScroller::StylePart(TQuickScrollerPart& part) const {
  part.SetColor(FStyle == ssDefault ? FShade.Color : FShade.Shade(1.35f));
  part.SetOption(tbTransparent, IsVectorStyle(FBtnStyle));
  part.SetOption(tbShowPressed, FBtnStyle != FS_SoberLight && FBtnStyle != FS_SoberLightFill);
  part.SetStyle(FBtnStyle);
  part.SetBorderStyle(PartBorder(FBtnStyle, Transparent()));
  part.SetFXAttack(kHoverAttack);
  part.SetFXRelease(kHoverRelease);
  // A classic flat part has no hover effect, whatever style it had before.
  part.SetFXType(FBtnStyle == FS_ClassicFlat2 ? FX_None : FX_Color);
}

void TQuickScroller::ShapeArrow(TEnd end) {
  TQuickScrollerBtn& arrow = *FArrows[end];
  // Relies on the order of TScrollerPartKind: spUpArrow is 2, so the far arrow of a vertical bar
  // gets 3, spDownArrow.
  arrow.SetTag((IsVertical() ? spUpArrow : spLeftArrow) + int{end});
  // A corner is shaped when it lies at this arrow's outer end: for the start arrow of a horizontal
  // bar these are the two left ones, and the other two stay square.
  const auto cornerAt = [&](TEnd horizontally, TEnd vertically) {
    return (IsVertical() ? vertically : horizontally) == end ? OuterCorner(FStyle, IsVertical()) : BC_Square;
  };
  arrow.SetTopLeftCorner(cornerAt(enStart, enStart));
  arrow.SetTopRightCorner(cornerAt(enFar, enStart));
  arrow.SetBottomRightCorner(cornerAt(enFar, enFar));
  arrow.SetBottomLeftCorner(cornerAt(enStart, enFar));
}

// Geometry

/// All the way across the bar.
TRect TQuickScroller::SpanRect(TSpan span) const {
  TRect rect{span.Start, 0, span.End(), Across(ClientRect().BottomRight())};
  if (IsVertical()) RectTranspose(rect);
  return rect;
}

/// A page size of 0 or less makes one page.
int TQuickScroller::PageCount() const {
  // Counts from 0 to FMax, both included: 90 with pages of 10 makes 10 cells. The clamp keeps the
  // quotient within int; FMax leaves out the elastic room.
  return FPageSize > 0 ? Round(std::clamp(FMax / FPageSize, 0.0, kMaxPages)) + 1 : 1;
}

bool TQuickScroller::KnobHasBorder() const { return FBtnStyle != FS_VectorTransparent; }

bool TQuickScroller::ArrowsShown() const { return FArrows[enStart] && FArrows[enStart]->Visible(); }

int TQuickScroller::ValueToPixel(double value) const {
  if (FMoveMax <= FMoveMin) return FTrack.Start;
  // Track 10 to 110, base length 20, limits 0 to 40: value 20 lands on 10 + 80 / 40 * 20 = 50.
  // Values beyond the limits are not clamped here.
  return FTrack.Start + Round((FTrack.Length - FKnobBaseLength) / (FMoveMax - FMoveMin) * (value - FMoveMin));
}

double TQuickScroller::PixelToValue(int pixel) const {
  const int travel = FTrack.Length - FKnobBaseLength;
  // A knob without travel stands for no other value, so a drag leaves the position alone.
  if (travel <= 0 || FMoveMax <= FMoveMin) return FPosition;
  return FMoveMin + (pixel - FTrack.Start) * (FMoveMax - FMoveMin) / travel;
}

void TQuickScroller::LayoutParts() {
  if (IsLoading() || !FKnob) return;
  const int line = Metrics().LineWidth;
  const int length = Along(ClientRect().BottomRight());
  const int pagesLength = PageCount() * Across(ClientRect().BottomRight());
  // Pages that do not fit leave the arrows no room, and the track ends with the bar.
  if (FOptions.Has(nbPages)) FArrowsWidth = std::max((length - pagesLength) / 2, 0);
  if (FOptions.Has(nbArrowsOnly)) FArrowsWidth = (length + line) / 2;
  // Decides whether the arrows show, which the track's start depends on.
  LayoutArrows(length);

  // Borders that meet share their line; a knob without one keeps to itself.
  const int clearance = KnobHasBorder() ? 0 : line;
  // With a line of 1, an arrow 23 wide covers pixels 0 to 22; the track starts at 23, and the
  // knob's border, a line before it, falls on 22.
  FTrack.Start = ArrowsShown() ? FArrowsWidth + clearance : line;
  FTrack.Length = FOptions.Has(nbPages) ? std::min(pagesLength, length) - 2 * clearance : length - 2 * FTrack.Start;
  UpdateKnobSize();
  Invalidate();
}

void TQuickScroller::LayoutArrows(int length) {
  if (!FArrows[enStart]) return;
  // At a width of 23 and a line of 1 both need 45 pixels; with nbCanSelect they show on shorter
  // bars too.
  const bool fit = FOptions.Has(nbCanSelect) || length >= 2 * FArrowsWidth - Metrics().LineWidth;
  FArrows[enStart]->SetBoundsRect(SpanRect({0, FArrowsWidth}));
  FArrows[enFar]->SetBoundsRect(SpanRect({length - FArrowsWidth, FArrowsWidth}));
  for (TQuickScrollerBtn* arrow : FArrows) arrow->SetVisible(Enabled() && !FOptions.Has(nbHideArrows) && fit);
}

/// With its border, which the `room` includes too.
int TQuickScroller::NaturalKnobLength(int room) const {
  const double range = std::max(FMoveMax - FMoveMin, 0.0);
  if (FOptions.Has(nbPages)) return Across(ClientRect().BottomRight());
  // Room 100 and range 60 give 40, which leaves 60 pixels of travel. A range beyond the room gives
  // 0, and the caller applies the minimum.
  if (FOptions.Has(nb1To1KnobWidth)) return room - Round(std::min<double>(range, room));
  // A range of 9 in a room of 100 gives 10; an empty range fills the room.
  return Round(room / (range + 1));
}

void TQuickScroller::UpdateKnobSize() {
  if (IsLoading() || !FKnob) return;
  const TDispMetrics& metrics = Metrics();
  const int border = 2 * metrics.LineWidth;
  const int room = FTrack.Length + border;
  const int minimum =
      FOptions.Has(nbReversed) ? 0 : std::clamp(Round(room * 2.0 / 3), metrics.ScaleInt(11), metrics.ScaleInt(22));

  // Stays 0 with nbCanSelect, where PlaceKnob takes the length from the selection.
  FKnobBaseLength = 0;
  if (!FOptions.Has(nbCanSelect)) {
    const auto numberLength = [&] {
      const std::wstring widest = NumberText(std::max(std::abs(FMin), std::abs(FMax)));
      return metrics.ScaleInt(float(FKnob->QuickFont().MeasureText(widest, tfNoPrefix).Width + 16));
    };
    // A knob longer than its page's cell would not line up with the cells.
    const int shortest = FOptions.Has(nbShowNumber) ? numberLength() : FOptions.Has(nbPages) ? 0 : minimum;
    int length = std::max(NaturalKnobLength(room), shortest);
    OnSetKnobWidth(this, length);
    length = std::max(std::min(length, room), 0);
    if (FOptions.Has(nbSnapKnobWidth) && FStyle == ssDefault) length -= length % metrics.ScaleInt(3);
    FKnobBaseLength = length - border;
  }
  FKnob->SetVisible(Enabled() && minimum < FTrack.Length);
  PlaceKnob();
}

void TQuickScroller::PlaceKnob() {
  if (IsLoading() || !FKnob) return;
  const int line = Metrics().LineWidth;
  // FPosition is where a glide is heading, so the knob runs ahead of the displayed position. A
  // position beyond the soft limits leaves it at the limit.
  const double start = std::max(FMoveMin, std::min(FPosition, FMoveMax));
  FKnobSpan = {ValueToPixel(start), FKnobBaseLength};
  if (FOptions.Has(nbCanSelect)) {
    // A short selection still gets three lines, pulled back from the track's end so that it stays
    // on it.
    FKnobSpan.Start = std::min(FKnobSpan.Start, FTrack.End() - 3 * line);
    FKnobSpan.Length = std::max(ValueToPixel(std::min(start + FSelLength, FMoveMax)) - FKnobSpan.Start, 3 * line);
  }
  if (FOptions.Has(nbShowNumber)) FKnob->SetCaption(NumberText(FPosition));

  const TRect bounds = SpanRect({FKnobSpan.Start - line, FKnobSpan.Length + 2 * line});
  // Some tracks are framed on either side of the knob, so more changes than its two places.
  if (bounds != FKnob->BoundsRect()) Invalidate();
  FKnob->Place(bounds);
}

}  // namespace evo
