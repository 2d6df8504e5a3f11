/*
 * Draws the knob and the arrows and hands their mouse events to the scroller. A press is first
 * sorted into a zone from the point within the part, then passed on in the scroller's coordinates,
 * as are the moves that follow. Painting gives the owner the first chance, then lets the button
 * draw itself and puts the grip, bare shape or arrow on top. The tag ties this together: it names
 * the part to the owner and gives an arrow its angle and direction.
 */
#include "widgets/QuickScroller/Parts.h"

#include <algorithm>
#include <numbers>

#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"

namespace evo {
namespace {

/// What a finger needs to catch the edge of a selection.
constexpr int kTouchEdge = 24;
constexpr int kMouseEdge = 7;
constexpr int kMouseReach = 2;

// One dark line, one light line and one pixel left bare.
constexpr int kClassicGripPitch = 3;

constexpr float kHalfTurn = std::numbers::pi_v<float>;
/// By an arrow's tag.
constexpr float kArrowAngles[] = {kHalfTurn, 0, kHalfTurn / 2, -kHalfTurn / 2};

}  // namespace

// What they share

TQuickScrollerPart::TQuickScrollerPart(TQuickScroller* scroller) : TQuickBtn(scroller), FScroller(*scroller) {
  SetOptions({tbNoLostFocus, tbBorder});
  SetStayDown(false);
  SetFXWhen(FX_OnOver);
  SetQuickFlag(qfDesignHitTest, true);
  SetHighVisibility(HV_Always);
}

TColor TQuickScrollerPart::ArrowColor() const {
  return ColorBlend(FontColor(), ColorBrightenByLuma(FScroller.FShade.Color, -128), Round(EffectFraction() * 256));
}

bool TQuickScrollerPart::PaintByOwner(TNumBarOption option) {
  // The tag is cast straight to a part kind, so each part must carry its tag before it is painted.
  return FScroller.PaintByOwner(option, *this, TScrollerPartKind(Tag()), Down());
}

void TQuickScrollerPart::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  FScroller.BeginScrollDrag(this, ZoneAt({x, y}, shift), button, shift, ToScroller(x, y));
}

void TQuickScrollerPart::MouseMove(TShiftState shift, int x, int y) { FScroller.ContinueDrag(shift, ToScroller(x, y)); }

void TQuickScrollerPart::MouseUp(TMouseButton button, TShiftState, int, int) { FScroller.EndScrollDrag(button); }

void TQuickScrollerPart::MouseEnter() {
  // Unlike the press and move handlers, this one runs the button's own handling too.
  TQuickBtn::MouseEnter();
  FScroller.SetHovered(true);
}

void TQuickScrollerPart::MouseLeave() {
  TQuickBtn::MouseLeave();
  FScroller.SetHovered(false);
}

// The knob

TQuickScrollerHandle::TQuickScrollerHandle(TQuickScroller* scroller) : TQuickScrollerPart(scroller) { SetTag(spKnob); }

void TQuickScrollerHandle::Place(const TRect& bounds) {
  // The bounds come first, since Length() and Rung() below read the new size.
  SetBoundsRect(bounds);
  const bool canSelect = FScroller.Options().Has(nbCanSelect);
  const int reach = canSelect ? Metrics().ScaleInt(InputDeviceType() == idTouch ? kTouchEdge : kMouseReach) : 0;
  // With a length of 40 and a reach of 2, the hot area runs from -2 to 42 along the scroller.
  SetHotRect(Rung(-reach, Length() + 2 * reach, 0));
}

TQuickScroller::TZone TQuickScrollerHandle::ZoneAt(TPoint point, TShiftState shift) const {
  if (!FScroller.Options().Has(nbCanSelect)) return TQuickScroller::znKnob;
  // An edge takes at most a third of the knob, so a short knob keeps a middle to drag by.
  // Unscaled, a mouse gets edges of 7 on a length of 60, but of 4 on a length of 12. Points beyond
  // the ends, which the hot area lets in, count as the nearer edge.
  const int edge = std::clamp(Length() / 3, 1, Metrics().ScaleInt(shift.Has(ssTouch) ? kTouchEdge : kMouseEdge));
  const int along = FScroller.Along(point);
  if (along < edge) return TQuickScroller::znKnobStart;
  return along >= Length() - edge ? TQuickScroller::znKnobEnd : TQuickScroller::znKnob;
}

void TQuickScrollerHandle::MouseMove(TShiftState shift, int x, int y) {
  // During a drag the cursor stays as it was at the press, even if the pointer crosses into
  // another zone.
  if (!MouseCapture()) {
    const TCursor resize = FScroller.IsVertical() ? crSizeNS : crSizeWE;
    SetCursor(ZoneAt({x, y}, shift) == TQuickScroller::znKnob ? crDefault : resize);
  }
  TQuickScrollerPart::MouseMove(shift, x, y);
}

TRectF TQuickScrollerHandle::Inset(float along, float across) const {
  const TPointF inset = FScroller.IsVertical() ? TPointF{across, along} : TPointF{along, across};
  return {inset.X, inset.Y, float(Width()) - inset.X, float(Height()) - inset.Y};
}

TRect TQuickScrollerHandle::Rung(int start, int length, int margin) const {
  TRect rung{start, margin, start + length, Thickness() - margin};
  if (FScroller.IsVertical()) RectTranspose(rung);
  return rung;
}

void TQuickScrollerHandle::Paint() {
  TDIB* const dib = DIB();
  if (!dib || PaintByOwner(nbPaint_Handle)) return;
  TQuickScrollerPart::Paint();
  // A caption takes the place of both the bare shape and the grip.
  if (!Caption().empty()) return;
  if (Style() == FS_VectorTransparent) PaintBareShape(*dib);
  if (FScroller.Options().Has(nbNoGrip)) return;
  Style() == FS_ClassicFlat2 ? PaintClassicGrip(*dib) : PaintGripBars(*dib);
}

void TQuickScrollerHandle::PaintBareShape(TDIB& dib) const {
  const float thickness = float(Thickness());
  TBtnShape shape{.Metrics = Metrics()};
  if (FScroller.Options().Has(nbPages)) {
    // For a thickness of 24 at normal scale this gives 8 - 3 = 5, and the insets below centre a
    // circle of that radius on the knob. The minimum of 1 keeps a thin knob visible.
    const float radius = std::max(thickness / 3 - float(Metrics().ScaleInt(3)), 1.0f);
    shape.Rect = Inset(float(Length()) / 2 - radius, thickness / 2 - radius);
    shape.Corners = UniformCorners(BC_Rounded_Full);
  } else {
    // The share of the thickness keeps the two insets from meeting on a thin knob: at 4 they are
    // 1.64 each and leave 0.72.
    shape.Rect = Inset(0, std::min(Metrics().ScaleF(2), 0.41f * thickness));
    shape.Corners = UniformCorners(FScroller.IsVertical() ? BC_Drop_V : BC_Drop_H);
  }
  shape.AddPath(dib);
  TVectorRenderer& renderer = dib.GetVectorRenderer();
  renderer.SetFillColor(OpaqueColor(ArrowColor()));
  renderer.DrawPath(vdFill);
}

void TQuickScrollerHandle::PaintClassicGrip(TDIB& dib) const {
  const int margin = Metrics().ScaleInt(4);
  // Both lines of a pair must fit before the margin. A length of 20 with margins of 4 gets pairs
  // at 4, 7, 10 and 13; a pressed knob shows the dark lines only.
  for (int along = margin; along + 2 <= Length() - margin; along += kClassicGripPitch) {
    dib.FillRect(Rung(along, 1, margin), ColorToPixel(Shade().Darker));
    if (!Down()) dib.FillRect(Rung(along + 1, 1, margin), ColorToPixel(Shade().Lighter));
  }
}

/// They appear under the pointer, on a knob that has room for them.
void TQuickScrollerHandle::PaintGripBars(TDIB& dib) const {
  const TDispMetrics& metrics = Metrics();
  // The bars fade in with the knob's length: unscaled, 14 gives 0, 16 gives a half, and 18 or more
  // gives 1. Shorter knobs get a negative value, which the test on alpha catches.
  const float room = std::min(float(Length() - metrics.ScaleInt(14)) / float(metrics.ScaleInt(4)), 1.0f);
  const int alpha = Round(EffectFraction() * room * kFullAlpha);
  if (alpha <= 0) return;

  const int brighten = Style() == FS_SoberLight ? (Down() ? 125 : 60) : (Down() ? -80 : 55);
  const TPixel color = ColorToPixel(ColorBrightenByLuma(Shade().Color, brighten));
  const int bar = metrics.ScaleInt(2);
  const int margin = std::max(Round(Thickness() / 3.0), metrics.ScaleInt(3));
  // Where the ends can be dragged, the bars sit near them. Otherwise they form a pair in the
  // middle, one bar's width apart: on a length of 40, bars of 2 start at 17 and 21.
  const int fromEnd = FScroller.Options().Has(nbCanSelect) ? metrics.ScaleInt(3) : (Length() - 3 * bar) / 2;
  dib.FillRect(Rung(fromEnd, bar, margin), color, alpha);
  dib.FillRect(Rung(Length() - fromEnd - bar, bar, margin), color, alpha);
}

// The arrows

TQuickScroller::TZone TQuickScrollerBtn::ZoneAt(TPoint, TShiftState) const {
  return PointsForward() ? TQuickScroller::znFarArrow : TQuickScroller::znStartArrow;
}

void TQuickScrollerBtn::Paint() {
  TDIB* const dib = DIB();
  if (!dib || PaintByOwner(nbPaint_Arrows)) return;
  TQuickScrollerPart::Paint();
  PaintArrow(*dib);
}

void TQuickScrollerBtn::PaintArrow(TDIB& dib) const {
  const float hover = EffectFraction();
  const float size = float(std::max(Metrics().ScaleInt(6), std::min(Width(), Height()) / 3));
  // The arrow sits slightly off centre, away from where it points, and hovering shifts it by up to
  // one more line width. A button 20 long gives 0.5 at rest and 1.5 under the pointer with a line
  // of 1.
  const float inward = 0.05f * float(FScroller.Along({Width(), Height()})) / 2 + hover * float(Metrics().LineWidth);
  TPointF center{float(Width() - 1) / 2 + float(PressOffset().X), float(Height() - 1) / 2 + float(PressOffset().Y)};
  (FScroller.IsVertical() ? center.Y : center.X) += PointsForward() ? -inward : inward;

  const bool filled = Style() == FS_ClassicFlat2;
  const float pressWeight = Down() && !Options().Has(tbShowPressed) ? 1.25f : 1;
  const float lineWidth = filled ? 0 : std::max(0.15f * size, 1.1f) * pressWeight * (1 + hover / 4);
  const auto draw = [&](float drop, TPixel color) {
    // The tag is used as an index unchecked, so an arrow's tag must lie from 0 to 3.
    dib.DrawArrow(center.X, center.Y + drop, size, 1, lineWidth, kArrowAngles[Tag()], color,
                  filled ? TArrowFlags{} : TArrowFlags{arOutline});
  };
  // The white copy lies one pixel lower and is drawn first, so that the arrow covers it. It fades
  // out as the hover effect grows.
  if (Style() == FS_Sober && Metrics().Scale > 1) draw(1, ColorWithAlpha(0xFFFFFF, Round(64 * (1 - hover))));
  draw(0, ColorToPixel(ArrowColor()));
}

}  // namespace evo
