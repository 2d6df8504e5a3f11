// The scroller's track.

#include <algorithm>

#include "classlib/Colors.h"
#include "graphics/DIBmp.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "widgets/QuickScroller/Parts.h"

namespace evo {
namespace {

constexpr TPixel kBlack = ColorToPixel(clBlack);

}  // namespace

// The owner's painting replaces the track altogether. The two filled simple styles fall through to
// the page dots, which so lie on top of the fill, while the transparent one gets the dots alone.
void TQuickScroller::Paint() {
  TDIB* const dib = DIB();
  if (!dib || PaintByOwner(nbPaint_Background, *this, spTrack, false)) return;
  switch (FStyle) {
    case ssDefault: return PaintDefaultTrack(*dib);
    case ssSimple:
    case ssSimpleOpaque: PaintSimpleTrack(*dib); [[fallthrough]];
    case ssSimpleTransparent: return PaintPageDots(*dib);
    case ssSoberOpaque: return PaintDitheredTrack(*dib);
    case ssSober:
    case ssArrowEnds:
    case ssRoundedEnds: return PaintFramedTrack(*dib);
  }
}

/// Answers whether the owner has painted it.
bool TQuickScroller::PaintByOwner(TNumBarOption option, TControl& part, TScrollerPartKind kind, bool pressed) {
  // Both the option and a handler are needed; if either is missing, the caller goes on to paint
  // the part itself. Canvas and rectangle belong to the part, so a handler draws in the part's own
  // coordinates.
  if (!FOptions.Has(option) || !OnPaintKnob) return false;
  OnPaintKnob(this, *GetQuickCanvas(&part), GetLocalRect(&part), kind, pressed);
  return true;
}

/// What the knob leaves of the track on either side, inside the frame. Either may be empty.
std::array<TRect, 2> TQuickScroller::FreeTrack() const {
  const int line = Metrics().LineWidth;
  const int start = ArrowsShown() ? FArrowsWidth : 0;
  const int end = Along(ClientRect().BottomRight()) - start;
  const auto between = [&](int from, int to) {
    return RectIntersection(SpanRect({from, to - from}), RectInflated(ClientRect(), -line));
  };
  // Without a knob the first piece takes everything between the arrows and the second stays empty.
  if (!FKnob->Visible()) return {between(start, end), {}};
  // One line width stays clear on each side of the knob. With a length of 200, arrows of 16, a
  // line of 1 and a knob from 50 to 90, the pieces run from 16 to 49 and from 91 to 184.
  return {between(start, FKnobSpan.Start - line), between(FKnobSpan.End() + line, end)};
}

void TQuickScroller::PaintDefaultTrack(TDIB& dib) const {
  const int line = Metrics().LineWidth;
  const TPixel fill = ColorToPixel(FHovered ? FShade.Shade(-0.5f) : FShade.Darker);
  // Filled throughout, since the parts may be transparent.
  dib.FramedRect(ClientRect(), kBlack, fill, kFullAlpha, line);
  for (const TRect& part : FreeTrack())
    if (!part.IsEmpty()) dib.FramedRect(part, ColorFactorRGB(fill, 220), fill, kFullAlpha, line);
}

void TQuickScroller::PaintSimpleTrack(TDIB& dib) const {
  dib.FillRect(ClientRect(), ColorToPixel(FShade.Color), FStyle == ssSimple ? 224 : kFullAlpha);
  if (BorderStyle() == bsBlack) dib.FrameRect(ClientRect(), kBlack, kFullAlpha, Metrics().LineWidth);
}

void TQuickScroller::PaintPageDots(TDIB& dib) const {
  const int cell = Across(ClientRect().BottomRight());
  // The cell is also the step of the loop below, which would never end with a step of zero.
  if (!FOptions.Has(nbPages) || cell <= 0) return;
  const int line = Metrics().LineWidth;
  const float radius = float(cell) / 3 + 0.5f - 1.2f * float(line);
  const int first = FTrack.Start - (KnobHasBorder() ? 0 : line);
  // A dot is painted only if its whole cell fits. From 0 to a track end of 100 with a line of 1,
  // cells of 24 start at 0, 24, 48 and 72; one at 96 would reach 120, past 101.
  for (int start = first; start + cell <= FTrack.End() + line; start += cell) {
    const TPointF center = ToRectF(SpanRect({start, cell})).Center();
    dib.CircleAA(center.X - 0.5f, center.Y - 0.5f, 0, radius, kBlack, 7.0f / 32);
  }
}

void TQuickScroller::PaintDitheredTrack(TDIB& dib) const {
  const int line = Metrics().LineWidth;
  const TPixel base = ColorToPixel(FHovered ? FShade.Shade(0.5f) : FShade.Color);
  const TPixel frame = BorderStyle() == bsBlack ? kBlack : ColorToPixel(FShade.Shade(-1.2f));
  dib.FramedRect(ClientRect(), frame, base, kFullAlpha, line);

  const auto shade = [&](TRect strip, int alpha) {
    if (IsVertical()) RectTranspose(strip);
    dib.FillRect(strip, frame, alpha);
  };
  for (TRect part : FreeTrack()) {
    if (part.IsEmpty()) continue;
    const TClipScope clip(dib, part);
    dib.PatternFill(part, ColorFactorRGB(base, 271), ColorFactorRGB(base, 242), ColorFactorRGB(base, 253),
                    Metrics().IntScale > 1 ? pkStripes : pkCheckers);
    // The clip and the pattern take the rectangle as it lies on screen, so it is turned only after
    // them. The strips below are laid out as for a horizontal track, and the lambda turns each
    // back.
    if (IsVertical()) RectTranspose(part);
    shade({part.Left, part.Top, part.Right, part.Top + 1}, 80);
    shade({part.Left, part.Bottom - 1, part.Right, part.Bottom}, 80);
    shade({part.Left, part.Top, part.Left + line, part.Bottom}, 132);
    shade({part.Right - line, part.Top, part.Right, part.Bottom}, 132);
  }
}

void TQuickScroller::PaintFramedTrack(TDIB& dib) const {
  TBtnShape shape{.Color = FShade.Color,
                  .BackColor = ColorToRGB(GetParentBackColor(this)),
                  .Rect = ToRectF(ClientRect()),
                  .Corners = UniformCorners(ArrowsShown() ? BC_Rounded_Light : BC_Square),
                  .Style = FBtnStyle,
                  .BorderEx = FKnob->BorderStyleEx(),
                  .Metrics = Metrics()};
  DrawBtnFrame(shape, dib);
}

}  // namespace evo
