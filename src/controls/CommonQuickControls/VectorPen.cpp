/*
 * Turns the pen's conventions into calls on the renderer and the bitmap. A paint goes into the
 * renderer's fill or line slot just before the shape that uses it, so it lasts until the next
 * paint for that slot. Path calls build up one current path, which has to be begun before it is
 * filled or stroked. The bitmap's own antialiased shapes skip the slots and take a plain colour
 * and an alpha, with their points moved by half a pixel. The domes at the end only build paints,
 * and draw nothing.
 */
#include "controls/CommonQuickControls/VectorPen.h"

namespace evo {
namespace {

/// The bitmap's shapes have a pixel's centre at whole coordinates.
constexpr TPointF ToPixelCentres(TPointF point) { return point - TPointF{0.5f, 0.5f}; }

void SetGradientShape(TVectorRenderer& renderer, TVectorPaint which, const TGradientShape& shape) {
  if (const auto* line = std::get_if<TLinear>(&shape)) {
    return renderer.SetLinearGradient(line->From.X, line->From.Y, line->To.X, line->To.Y, which);
  }
  // The names bind by position, so they depend on the order of the members of `TRadial`.
  const auto& [centre, radius, aspect] = std::get<TRadial>(shape);
  if (aspect == 1) return renderer.SetRadialGradient(centre.X, centre.Y, radius, which);
  renderer.SetEllipticGradient(centre.X, centre.Y, radius, kCentredFocus, aspect, which);
}

void SetGradientColors(TDIB& dib, TVectorPaint which, const TGradientColors& colors) {
  if (const auto* shade = std::get_if<TShade>(&colors)) {
    return dib.SetVectorShadeGradient(shade->Color, shade->From, shade->To, shade->Curve, shade->Flags, which);
  }
  if (const auto* two = std::get_if<TTwoColors>(&colors)) {
    return dib.SetVectorGradient(two->From, two->To, two->Curve, two->Flags, which);
  }
  const auto& three = std::get<TThreeColors>(colors);
  // The middle colour sits halfway through the gradient's table, so each of the two curves shapes
  // one half.
  dib.SetVectorGradient3(three.From, three.Middle, three.To, kGradientTableSize / 2, three.FirstCurve,
                         three.SecondCurve, three.Flags, which);
}

// The face's gradient is centred on the top of the rim and is as long as the diameter, so it ends
// at the lowest point. With a centre of (10, 10) and a radius of 4, it runs from (10, 6) over a
// length of 8 to (10, 14), while the rim's runs only from (10, 6) to (10, 10).
TDome LitFromAbove(TPointF centre, float radius, const TShade& face, const TShade& rim) {
  const TPointF top{centre.X, centre.Y - radius};
  return {{TRadial{top, 2 * radius}, face}, {TLinear{top, centre}, rim}};
}

}  // namespace

TVectorPen::TVectorPen(TDIB& dib) : FDIB(dib), FRenderer(dib.GetVectorRenderer()) {
  FRenderer.ResetLineStyle();
  FRenderer.SetBlendMode(vbNormal);
}

// A gradient is set in two halves, its shape in the renderer and its colours through the bitmap,
// and both must name the same slot.
void TVectorPen::SetPaint(TVectorPaint which, const TPaint& paint) {
  if (const auto* gradient = std::get_if<TGradient>(&paint)) {
    SetGradientShape(FRenderer, which, gradient->Shape);
    SetGradientColors(FDIB, which, gradient->Colors);
  } else if (which == vpFill) {
    FRenderer.SetFillColor(std::get<TColor>(paint));
  } else {
    FRenderer.SetLineColor(std::get<TColor>(paint));
  }
}

// The path

void TVectorPen::BeginPath(TPointF start) {
  FRenderer.BeginPath();
  FRenderer.MoveTo(start.X, start.Y);
}

void TVectorPen::CurveTo(TPointF first, TPointF second, TPointF end) {
  FRenderer.CurveTo4(first.X, first.Y, second.X, second.Y, end.X, end.Y);
}

void TVectorPen::ArcTo(TPointF radii, TVectorDirection direction, TPointF end) {
  FRenderer.ArcTo(radii.X, radii.Y, 0, vaSmallArc, direction, end.X, end.Y);
}

// An arc is given by its ends, which pin it down badly near a half turn and not at all at a full one.
void TVectorPen::SweepTo(TPointF centre, float radius, float from, float to) {
  // Anything over a quarter turn is cut into four, so that even a full turn has no piece beyond a
  // quarter. From 0 to 3π/2, the pieces end at 3π/8, 3π/4, 9π/8 and 3π/2.
  const int pieces = std::abs(to - from) > kHalfTurn / 2 ? 4 : 1;
  for (int piece = 1; piece <= pieces; ++piece) {
    // Each angle is taken from the two ends rather than added up, so the last piece ends exactly
    // at `to`.
    const float angle = std::lerp(from, to, float(piece) / float(pieces));
    ArcTo({radius, radius}, to > from ? vtCounterClockwise : vtClockwise, Polar(centre, angle, radius));
  }
}

void TVectorPen::TracePolygon(std::initializer_list<TPointF> corners) {
  // There must be at least one corner, since the first is read without a check.
  BeginPath(*corners.begin());
  for (const TPointF corner : std::span(corners).subspan(1)) LineTo(corner);
  ClosePath();
}

void TVectorPen::TraceCircle(TPointF centre, float radius) {
  FRenderer.BeginPath();
  FRenderer.AddEllipse(centre.X, centre.Y, radius, radius, vtCounterClockwise);
}

void TVectorPen::TracePie(TPointF centre, float radius, float from, float to) {
  // At a full turn the two straight edges would coincide and show as a spoke when stroked.
  if (radius <= 0 || std::abs(to - from) >= 2 * kHalfTurn) return TraceCircle(centre, radius);
  BeginPath(centre);
  LineTo(Polar(centre, from, radius));
  SweepTo(centre, radius, from, to);
  ClosePath();
}

void TVectorPen::AddHole(TPointF centre, float radius) {
  // Begins no path, so it must come between tracing the figure and drawing it.
  FRenderer.AddEllipse(centre.X, centre.Y, radius, radius, vtClockwise);
}

void TVectorPen::FillPath(const TPaint& paint) {
  SetPaint(vpFill, paint);
  FRenderer.DrawPath(vdFill);
}

void TVectorPen::StrokePath(float width, const TPaint& paint) {
  SetPaint(vpLine, paint);
  FRenderer.SetLineWidth(width);
  FRenderer.DrawPath(vdOutline);
}

void TVectorPen::OutlinePath(float outside, float depth, const TPaint& paint) {
  SetPaint(vpLine, paint);
  FRenderer.SetStrokeBand(outside, depth);
  FRenderer.DrawPath(vdOutline);
}

// Shapes of the renderer

void TVectorPen::FillRect(const TRectF& rect, const TPaint& paint, TVectorBlendMode mode) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  SetPaint(vpFill, paint);
  FRenderer.SetBlendMode(mode);
  FRenderer.FillRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
  // `FillPath` and `FillRoundRect` set no mode of their own and would otherwise inherit this one.
  FRenderer.SetBlendMode(vbNormal);
}

void TVectorPen::FillRoundRect(const TRectF& rect, float radius, const TPaint& paint) {
  SetPaint(vpFill, paint);
  FRenderer.FillRoundRect(rect.Left, rect.Top, rect.Right, rect.Bottom, radius);
}

void TVectorPen::FillEllipse(TPointF centre, TPointF radii, const TPaint& paint, TVectorBlendMode mode) {
  SetPaint(vpFill, paint);
  FRenderer.SetBlendMode(mode);
  FRenderer.FillEllipse(centre.X, centre.Y, radii.X, radii.Y);
  FRenderer.SetBlendMode(vbNormal);
}

void TVectorPen::FillRimDisc(TPointF centre, float radius, float rimWidth, const TPaint& disc, const TPaint& rim) {
  SetPaint(vpFill, disc);
  SetPaint(vpLine, rim);
  // One call draws both parts, so both slots must be filled first. The centre is not shifted here,
  // unlike for the rings below.
  FDIB.VectorRimDisc(centre.X, centre.Y, radius, rimWidth);
}

void TVectorPen::StrokeLine(TPointF from, TPointF to, float width, TVectorLineCap cap, const TPaint& paint) {
  SetPaint(vpLine, paint);
  FRenderer.SetLineWidth(width);
  FRenderer.SetLineCap(cap);
  FRenderer.StrokeLine(from.X, from.Y, to.X, to.Y);
  // `StrokePath` and `StrokeArc` choose no cap, and count on the round one.
  FRenderer.SetLineCap(vcRound);
}

void TVectorPen::StrokeArc(TPointF centre, TPointF radii, float from, float to, float width, const TPaint& paint) {
  SetPaint(vpLine, paint);
  FRenderer.SetLineWidth(width);
  // The renderer takes a start and a signed sweep that grow the other way, so both are negated:
  // from π/2 to π becomes a start of -π/2 and a sweep of -π/2.
  FRenderer.StrokeArc(centre.X, centre.Y, radii.X, radii.Y, -from, from - to);
}

// Shapes of the bitmap

void TVectorPen::Ring(TPointF centre, TRing ring, TColor color, float alpha) {
  // A centre at (10.5, 10.5), the middle of a pixel, becomes (10, 10). The radii are lengths and
  // stay as they are.
  const auto [x, y] = ToPixelCentres(centre);
  FDIB.CircleAA(x, y, ring.Inner, ring.Outer, ColorToPixel(color), alpha);
}

void TVectorPen::PatternRing(TPointF centre, TRing ring, TColor color, float alpha, const TRingPattern& pattern) {
  const auto [x, y] = ToPixelCentres(centre);
  FDIB.PatternRingAA(x, y, ring.Inner, ring.Outer, ColorToPixel(color), alpha, pattern);
}

void TVectorPen::FadeDisc(TPointF centre, float radius, TColor color, float alpha, bool hard) {
  const auto [x, y] = ToPixelCentres(centre);
  FDIB.FadeRingAA(x, y, 0, radius, ColorToPixel(color), alpha, hard);
}

void TVectorPen::GlowDisc(TPointF centre, float radius, TColor color, float alpha, float falloff) {
  const auto [x, y] = ToPixelCentres(centre);
  FDIB.GlowCircleAA(x, y, 0, radius, ColorToPixel(color), alpha, falloff);
}

void TVectorPen::ThickLine(TPointF from, TPointF to, float halfWidth, TColor color, TEndTrims trims, float alpha) {
  const TPointF start = ToPixelCentres(from);
  const TPointF end = ToPixelCentres(to);
  FDIB.ThickLineAA(start.X, start.Y, end.X, end.Y, halfWidth, ColorToPixel(color), trims, alpha);
}

// Materials

TDome SoftDome(TPointF centre, float radius, TColor color) {
  return LitFromAbove(centre, radius, {color, 24, -28, 0.05f}, {color, 60, -8});
}

TDome MetalDome(TPointF centre, float radius, TColor color) {
  // Both gradients span as much brightness as in `SoftDome`, 52 for the face and 68 for the rim,
  // but lie 4 lower throughout, and the face has no curve.
  return LitFromAbove(centre, radius, {color, 20, -32}, {color, 56, -12});
}

}  // namespace evo
