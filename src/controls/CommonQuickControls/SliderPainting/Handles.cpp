// The slider's handles: classic ones with two rounded caps, a mixing desk's faders, and round knobs.

#include <algorithm>

#include "controls/CommonQuickControls/SliderPainting/SliderFace.h"
#include "support/RectTools.h"

namespace evo {
namespace {

/// A handle gives this much under the finger, as a part of its size.
constexpr float kGive = 0.05f;

// A negative amount widens the rectangle. Too large a one turns it inside out, which the fill
// functions for soft rectangles and caps answer by painting nothing.
constexpr TRectF Inset(const TRectF& rect, float dx, float dy) {
  return {rect.Left + dx, rect.Top + dy, rect.Right - dx, rect.Bottom - dy};
}

TGradient Down(const TRectF& rect, const TGradientColors& colors) { return {Downward(rect.Top, rect.Bottom), colors}; }

// Classic

/// Its corners are quadratic curves.
void FillSoftRect(TVectorPen& pen, const TRectF& rect, TPointF corner, const TPaint& paint) {
  // Must come before the clamps, whose upper limits would otherwise be negative.
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const auto [left, top, right, bottom] = rect;
  // Corners may take up half a side at most: on a width of 10, a corner of 8 becomes 5 and the
  // straight part vanishes.
  const float dx = std::clamp(corner.X, 0.0f, rect.Width() / 2);
  const float dy = std::clamp(corner.Y, 0.0f, rect.Height() / 2);
  pen.BeginPath({left, top + dy});
  pen.CurveTo({left, top}, {left + dx, top});
  pen.LineTo({right - dx, top});
  pen.CurveTo({right, top}, {right, top + dy});
  pen.LineTo({right, bottom - dy});
  pen.CurveTo({right, bottom}, {right - dx, bottom});
  pen.LineTo({left + dx, bottom});
  pen.CurveTo({left, bottom}, {left, bottom - dy});
  pen.ClosePath();
  pen.FillPath(paint);
}

enum TCapEnd : uint8_t { ceUpper, ceLower };

/// A cap has rounded corners at the handle's end, and narrows by the pinch toward the middle band.
void FillCap(TVectorPen& pen, const TRectF& rect, TCapEnd end, TPointF corner, float pinch, const TPaint& paint) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  // Working from the outer end toward the band lets one path serve both caps. For a cap from 0 to
  // 10 with a corner of 4, the upper one has its shoulder at 4 and its neck at 7, the lower one at
  // 6 and 3.
  const float outer = end == ceUpper ? rect.Top : rect.Bottom;
  const float band = end == ceUpper ? rect.Bottom : rect.Top;
  const float shoulder = std::lerp(outer, band, std::clamp(corner.Y / rect.Height(), 0.0f, 1.0f));
  const float neck = (shoulder + band) / 2;
  const float dx = std::clamp(corner.X, 0.0f, rect.Width() / 2);
  const float waist = std::min(pinch, rect.Width() / 2);
  pen.BeginPath({rect.Left + waist, band});
  // The control point lies in line with the side, so the curve meets the shoulder without a kink
  // and bends inward only on its way to the band.
  pen.CurveTo({rect.Left, neck}, {rect.Left, shoulder});
  pen.CurveTo({rect.Left, outer}, {rect.Left + dx, outer});
  pen.LineTo({rect.Right - dx, outer});
  pen.CurveTo({rect.Right, outer}, {rect.Right, shoulder});
  pen.CurveTo({rect.Right, neck}, {rect.Right - waist, band});
  pen.ClosePath();
  pen.FillPath(paint);
}

/// A cap is filled twice; what the second pass leaves of the first is its edge.
struct TCapShading {
  TGradientColors Edge;
  TGradientColors Face;
  bool RadialFace = false;
};

TCapShading CapShading(const TSliderFace& face, TCapEnd end) {
  const bool upper = end == ceUpper;
  // Contrast scales the amount before rounding: 88 at a contrast of 0.5 brightens by 44.
  const auto shade = [&](float amount) { return ColorBrighten(face.HandleColor, Round(amount * face.Contrast)); };
  switch (face.Slider.HandleStyle()) {
    case VSH_ClassicAlt:
      if (upper) return {face.HandleShade(60, 84, 1), TShade{face.HandleColor, 16, 80 * face.Contrast, 0.5f}, true};
      return {face.HandleShade(24, -64), face.HandleShade(24, -96, 0.5f), true};
    case VSH_ClassicChromed:
      if (upper) return {face.HandleShade(60, 80), TThreeColors{shade(-16), shade(88), shade(8), -0.1f, 0.1f}};
      return {face.HandleShade(96, -20, -1), TThreeColors{shade(64), shade(-16), shade(-96), 0.2f, -0.4f}};
    default:
      // The edge is lighter than the face at both ends, 48 over 5 and 92 over 80, and likewise in
      // the lower cap. The upper cap brightens toward the band, the lower one darkens away from
      // it.
      if (upper) return {face.HandleShade(48, 92), face.HandleShade(5, 80)};
      return {face.HandleShade(22, -64), face.HandleShade(-5, -89)};
  }
}

struct TClassicShape {
  TRectF Rect;
  TPointF Corner;
  float Pinch = 0;
  float Border = 0;
  float BandHalfHeight = 0;
  /// Of the caps' edges.
  float Stroke = 0;
};

// The glow presses the handle together from its ends and widens border and band, the latter two
// not on a chromed handle. All sizes follow from the handle's rectangle and the glow, so nothing
// is kept between paints.
TClassicShape MeasureClassic(const TSliderFace& face) {
  const TVectorSlider& slider = face.Slider;
  const float width = face.Handle.Width();
  const float height = face.Handle.Height();
  const float corner = std::min(width, height) * slider.HandleCornerSize();
  const float swelling = slider.HandleStyle() == VSH_ClassicChromed ? 0 : face.Glow;
  const bool opens = slider.PointerStyle() == VSP_Opening || slider.PointerStyle() == VSP_Opening2;
  // An opening handle gives way less at its ends, and its band gets narrower. At full glow, with a
  // height of 40, a line width of 1 and a middle of 0.2, the ends move in by 2 - 1 = 1, and half
  // the band is 4 + 1 - 2 = 3.
  const float opening = opens ? face.Glow * face.LineWidth : 0;
  return {.Rect = Inset(face.Handle, 0, std::max(face.Glow * Rounded(kGive * height) - opening, 0.0f)),
          .Corner = {std::min(corner * slider.HandleCornerAspect(), width / 2), corner},
          .Pinch = std::max(Rounded(width * slider.HandlePinch()) - 0.5f, 0.0f),
          .Border = Rounded(width * slider.HandleBorder()) - 0.1f + swelling * Rounded(kGive * width),
          .BandHalfHeight = Rounded(height * slider.HandleMiddle() / 2) + swelling - 2 * opening,
          .Stroke = std::max(face.ThinLineWidth, 1.2f)};
}

void PaintClassicCap(TVectorPen& pen, const TSliderFace& face, const TClassicShape& shape, const TRectF& rect,
                     TCapEnd end) {
  const TCapShading shading = CapShading(face, end);
  FillCap(pen, rect, end, shape.Corner, shape.Pinch, Down(rect, shading.Edge));

  // The same corner and pinch are used on the smaller rectangle. If the stroke leaves no room,
  // `FillCap` paints nothing and the edge's colours cover the whole cap.
  const TRectF inner = RectInflated(rect, -shape.Stroke);
  TGradient paint = Down(inner, shading.Face);
  // Both caps have the gradient's centre in the middle of their top edge, which for the lower cap
  // is the side at the band. The radius takes the larger extent, so that it reaches the sides as
  // well as the bottom.
  if (shading.RadialFace)
    paint.Shape = TRadial{{inner.Center().X, inner.Top}, std::max(inner.Width() / 2, inner.Height())};
  FillCap(pen, inner, end, shape.Corner, shape.Pinch, paint);
}

TPointerSeat PaintClassic(TVectorPen& pen, const TSliderFace& face) {
  const TDispMetrics& metrics = face.Slider.Metrics();
  const TClassicShape shape = MeasureClassic(face);
  // The outer shapes are wider than the caps by the border, so their corners grow by it too.
  const auto outerCorner = [&](float factor, float extra) {
    const float grown = shape.Border + metrics.ScaleF(extra);
    return shape.Corner * factor + TPointF{grown, grown};
  };

  // Slightly narrower than the handle, so that the shadow shows below it and not at its sides.
  TRectF shadow = Inset(shape.Rect, metrics.ScaleF(1.0f / 3), 0);
  shadow.Bottom += face.ShadowSize - 0.3f;
  FillSoftRect(pen, shadow, outerCorner(1.25f, 2), kShadowColor);
  const TRectF body = RectInflated(shape.Rect, -face.LineWidth);
  FillSoftRect(pen, body, outerCorner(1.2f, 0.5f), Down(body, face.HandleShade(0, -48, -0.5f)));

  const TRectF top = Inset(body, shape.Border, 0);
  // What remains is twice `BandHalfHeight`: a body 38 high with a half height of 4 is inset by 15,
  // which leaves 8. The limit keeps a band that is higher than the body from growing out of it.
  const TRectF middle = Inset(top, shape.Pinch, std::max(body.Height() / 2 - shape.BandHalfHeight, 0.0f));
  // A pixel higher at either end than the space between the caps. These are painted afterwards and
  // overlap it, so the body does not show through at the joints.
  const TRectF band = Inset(middle, -shape.Stroke / 2, -1);
  const bool chromed = face.Slider.HandleStyle() == VSH_ClassicChromed;
  pen.FillRect(band, Down(band, chromed ? face.HandleShade(60, 24) : face.HandleShade(56, -8)));

  PaintClassicCap(pen, face, shape, {top.Left, top.Top, top.Right, middle.Top}, ceUpper);
  PaintClassicCap(pen, face, shape, {top.Left, middle.Bottom, top.Right, top.Bottom}, ceLower);
  return {body, middle, shape.Pinch / 2};
}

// Mixer: four slopes around a middle

TRectF MeasureMixerMiddle(const TSliderFace& face) {
  const TRectF& rect = face.Handle;
  float pinch = Rounded(rect.Width() * face.Slider.HandlePinch());
  // Here the handle's middle sets the height of the slopes, not of the band as on a classic
  // handle: a larger value makes the plateau smaller. With 0.5, a handle 40 high has slopes of 10
  // and a plateau of 20.
  float slope = Rounded(rect.Height() * face.Slider.HandleMiddle() / 2);
  // The glow moves just one pair of slopes, those at the sides on a vertical slider, and those at
  // top and bottom on a horizontal one.
  if (face.Slider.IsVertical()) {
    pinch += face.Glow * Rounded(kGive * rect.Width());
  } else {
    slope += face.Glow * Rounded(kGive * rect.Height());
  }
  // At half the size the middle shrinks to a line in the centre; beyond that it would turn inside
  // out.
  return Inset(rect, std::min(pinch, rect.Width() / 2), std::min(slope, rect.Height() / 2));
}

void PaintMixerShadow(TVectorPen& pen, const TSliderFace& face, float pinch) {
  const auto [left, top, right, bottom] = face.Handle;
  const float width = face.Handle.Width();
  // A handle 20 wide with a pinch of 2 gets corners of 6 and a pull of 4. Half the width is the
  // limit, so that the two corners cannot cross.
  const float corner = std::min(width / 2, pinch + 0.2f * width);
  const float pull = corner - 0.1f * width;
  const float end = bottom + face.ShadowSize;
  pen.BeginPath({left, bottom});
  pen.CurveTo({left, bottom}, {left + pull, end}, {left + corner, end});
  pen.LineTo({right - corner, end});
  pen.CurveTo({right - pull, end}, {right, bottom}, {right, bottom});
  pen.ClosePath();
  pen.FillPath(kShadowColor);
}

// The slopes reach a pixel under the middle, so that no seam shows.
void PaintMixerFront(TVectorPen& pen, const TSliderFace& face, const TRectF& middle) {
  const auto [left, top, right, bottom] = face.Handle;
  const bool flat = face.Slider.HandleStyle() == VSH_Flat;
  const TRectF upper{left, top, right, std::min(middle.Top + 1, bottom)};
  const TRectF lower{left, std::max(middle.Bottom - 1, top), right, bottom};
  pen.FillRect(upper, Down(upper, flat ? face.HandleShade(8, 104) : face.HandleShade(8, 96, -0.4f)));
  pen.FillRect(lower, Down(lower, face.HandleShade(-24, -80, 0.25f)));
  if (flat) {
    const TRectF plateau{std::max(middle.Left - 1, left), middle.Top, std::min(middle.Right + 1, right), middle.Bottom};
    pen.FillRect(plateau, ColorBrighten(face.HandleColor, Round(48 * face.Contrast)));
  } else {
    // Covers the full width, since `PaintMixerSides` paints over both ends afterwards.
    pen.FillRect({left, middle.Top, right, middle.Bottom}, Down(middle, face.HandleShade(-16, 48, 0.8f)));
  }
}

void PaintMixerSides(TVectorPen& pen, const TSliderFace& face, const TRectF& middle) {
  const auto [left, top, right, bottom] = face.Handle;
  const bool flat = face.Slider.HandleStyle() == VSH_Flat;
  for (const auto& [outer, inner] : {std::pair{left, middle.Left}, std::pair{right, middle.Right}}) {
    // The difference is negative on the right, which mirrors the curve. A quadratic curve gets
    // just halfway to its control point, hence the 2: with a slope 3 wide and a border of 0.25,
    // the control point is 1.5 away and the curve moves by 0.75.
    const float hollow = flat ? 0 : 2 * face.Slider.HandleBorder() * (inner - outer);
    pen.BeginPath({outer, top});
    pen.LineTo({inner, middle.Top});
    pen.CurveTo({inner + hollow, middle.Center().Y}, {inner, middle.Bottom});
    pen.LineTo({outer, bottom});
    pen.ClosePath();
    pen.FillPath(
        TGradient{TLinear{{outer, top}, {inner, top}}, flat ? face.HandleShade(-32, 8) : face.HandleShade(-24, 24)});
  }

  // The thickness of the light line along the upper slope's edges. It is limited by the slope's
  // height and half the handle's width, so that the polygon's way back does not cross its way out.
  const float edge = std::min({face.ThinLineWidth, middle.Top - top, face.Handle.Width() / 2});
  pen.TracePolygon({{middle.Left, middle.Top},
                    {left, top},
                    {right, top},
                    {middle.Right, middle.Top},
                    {middle.Right - edge, middle.Top},
                    {right - edge, top + edge},
                    {left + edge, top + edge},
                    {middle.Left + edge, middle.Top}});
  pen.FillPath(White(0x1A));
  if (!flat) pen.FillRect({middle.Left, middle.Bottom - 1, middle.Right, middle.Bottom}, White(0x10));
}

void PaintArrow(TVectorPen& pen, const TSliderFace& face) {
  const TRectF& rect = face.Handle;
  const auto scale = float(face.Slider.Metrics().IntScale);
  const TRectF base = RectInflated(rect, -2 * scale);
  if (base.Width() <= 0 || base.Height() <= 0) return;
  // The walls end and the roof begins at two fifths of the full height: 12 pixels down on a handle
  // 30 high.
  const float eaves = rect.Top + 0.4f * rect.Height();
  pen.TracePolygon({{base.Left, base.Bottom},
                    {base.Left, eaves},
                    {rect.Center().X, rect.Top + 1},
                    {base.Right, eaves},
                    {base.Right, base.Bottom}});
  pen.FillPath(Down(rect, TShade{face.HandleColor, -4, -52}));
  pen.StrokePath(face.ThinLineWidth, ColorBrighten(face.HandleColor, -16));
}

// A slope mirrors the fill that comes out from under it, and fades it toward the middle.
void PaintReflection(TVectorPen& pen, const TSliderFace& face, float slope) {
  const auto reflect = [&](float edge, float inward, float fillLength) {
    if (fillLength <= 0) return;
    // No longer than the fill that shows beyond the handle, and no longer than the slope.
    const float end = edge + inward * std::min(fillLength, slope);
    pen.BeginPath({face.Fill.Left, edge});
    pen.LineTo({face.Fill.Left, end});
    pen.CurveTo({face.Fill.Center().X, end + inward * face.LineWidth}, {face.Fill.Right, end});
    pen.LineTo({face.Fill.Right, edge});
    pen.ClosePath();
    // The gradient spans the whole slope even if the reflection is shorter, so a short one breaks
    // off instead of fading faster.
    pen.FillPath(TGradient{Downward(edge, edge + inward * slope),
                           TTwoColors{ColorWithAlpha(face.FillColor, 0x40), ColorWithAlpha(face.FillColor, 0), -0.5f}});
  };
  // Just the part of the fill outside the handle counts. With a handle from 40 to 60 and a fill
  // from 10 to 50, 30 pixels lie above it, and below it the result is -10, so nothing is reflected
  // there.
  reflect(face.Handle.Top, 1, std::min(face.Handle.Top, face.Fill.Bottom) - face.Fill.Top);
  reflect(face.Handle.Bottom, -1, face.Fill.Bottom - std::max(face.Handle.Bottom, face.Fill.Top));
}

TPointerSeat PaintMixer(TVectorPen& pen, const TSliderFace& face) {
  const TVectorSlider& slider = face.Slider;
  const TRectF middle = MeasureMixerMiddle(face);
  const float pinch = middle.Left - face.Handle.Left;
  const bool arrow = slider.HandleStyle() == VSH_PointUp;
  PaintMixerShadow(pen, face, pinch);
  arrow ? PaintArrow(pen, face) : PaintMixerFront(pen, face, middle);
  if (slider.VectorOptions().Has(vwReflection) && slider.IsVertical() && face.ShowsFill()) {
    PaintReflection(pen, face, middle.Top - face.Handle.Top);
  }
  // The sides come last, over the ends of the front. The arrow has no slopes, but its pointer
  // still gets the middle that was measured for them.
  if (!arrow) PaintMixerSides(pen, face, middle);
  return {face.Handle, middle, pinch / 2};
}

// Round knobs

struct TRoundShape {
  /// Inside the rim.
  float FaceRadius() const { return BodyRadius - RimWidth; }

  TPointF Centre;
  float Radius = 0;
  /// Inside the outline.
  float BodyRadius = 0;
  float RimWidth = 0;
};

TRoundShape MeasureRound(const TSliderFace& face) {
  // The height is ignored. On a vertical slider, a width of 24 at full glow gives a radius of 12 -
  // 1 = 11; with a line width of 1 the body is then 10, the rim 1.4 and the face 8.6.
  const float width = face.Handle.Width();
  const float radius =
      width / 2 - face.Glow * Rounded(kGive * width) - (face.Slider.IsVertical() ? 0 : 0.5f - face.EvenLineShift);
  return {face.Handle.Center(), radius, radius - face.LineWidth, std::max(0.8f * face.LineWidth, 1.4f)};
}

void PaintRoundShadow(TVectorPen& pen, const TSliderFace& face, const TRoundShape& shape) {
  const TPointF left = shape.Centre - TPointF{shape.BodyRadius, 0};
  const TPointF right = shape.Centre + TPointF{shape.BodyRadius, 0};
  pen.BeginPath(left);
  // The lower half is an ellipse drawn out by the shadow's size. The upper half stays within the
  // outline's ring, which is painted later and hides it.
  pen.ArcTo({shape.BodyRadius, shape.Radius + face.ShadowSize}, vtCounterClockwise, right);
  pen.ArcTo({shape.BodyRadius, shape.BodyRadius - shape.RimWidth / 2}, vtCounterClockwise, left);
  pen.FillPath(kShadowColor);
}

void PaintDome(TVectorPen& pen, const TSliderFace& face, const TRoundShape& shape) {
  // Too small for a rim: a plain disc without shadow or highlights stands in.
  if (shape.FaceRadius() <= 0) return pen.FillDisc(shape.Centre, shape.Radius, face.HandleColor);
  const TVectorSliderHandleStyle style = face.Slider.HandleStyle();
  PaintRoundShadow(pen, face, shape);
  // Begins half a rim's width inside the body, so that no gap opens between outline and rim.
  pen.Ring(shape.Centre, {shape.BodyRadius - shape.RimWidth / 2, shape.Radius + 0.5f},
           ColorDarkenToLuma(face.HandleColor, face.Slider.DarkRailColor(), 80, 60));
  const TDome dome = (style == VSH_SoftBumpKnob ? SoftDome : MetalDome)(shape.Centre, shape.Radius, face.HandleColor);
  pen.FillRimDisc(shape.Centre, shape.FaceRadius(), shape.RimWidth, dome.Face, dome.Rim);
  if (style == VSH_SoftBumpKnob) return;

  // A rotary knob's two chrome highlights, so that both kinds of knob look alike; the glow narrows or turns them.
  const TRingPattern turning{.Count = 2, .Flags = {rfBump, rfFadeCenter}, .Phase = face.Glow * kHalfTurn / 8};
  // Holds until the function returns, so whatever is painted after this adds light instead of
  // covering.
  const TPenModeScope additive = pen.Additive();
  pen.PatternRing(shape.Centre, {0, shape.BodyRadius + shape.RimWidth / 2 + 0.5f}, White(),
                  BrushedHighlightAlpha(face.Glow), style == VSH_ChromeKnob ? BrushedHighlights(face.Glow) : turning);
}

void PaintEqFrame(TVectorPen& pen, const TSliderFace& face) {
  const auto [left, top, right, bottom] = face.Handle;
  // Goes straight to the bitmap in whole pixels, and takes no account of glow or shadow.
  const int size = face.Slider.Metrics().ScaleInt(2);
  pen.DIB().FrameRoundRect({Floor(left), Floor(top), Floor(right), Floor(bottom)}, size, size,
                           ColorToPixel(face.Slider.HandleColor()));
}

TPointerSeat PaintRoundKnob(TVectorPen& pen, const TSliderFace& face) {
  const TRoundShape shape = MeasureRound(face);
  face.Slider.HandleStyle() == VSH_SimpleEqKnob ? PaintEqFrame(pen, face) : PaintDome(pen, face, shape);
  // An empty rectangle at the centre, which is then inflated into the squares around body and
  // face. The frame style gets the same seat, although no dome is painted for it.
  const TRectF centre{shape.Centre.X, shape.Centre.Y, shape.Centre.X, shape.Centre.Y};
  return {RectInflated(centre, shape.BodyRadius), RectInflated(centre, shape.FaceRadius()), -0.2f * shape.Radius};
}

}  // namespace

// Any style in neither set is painted as a round knob, so a new classic or mixer style has to be
// added to its set. Each painter returns the seat for the pointer, measured at the present glow.
TPointerSeat PaintHandle(TVectorPen& pen, const TSliderFace& face) {
  const TVectorSliderHandleStyle style = face.Slider.HandleStyle();
  if (kClassicHandles.Has(style)) return PaintClassic(pen, face);
  return kMixerHandles.Has(style) ? PaintMixer(pen, face) : PaintRoundKnob(pen, face);
}

}  // namespace evo
