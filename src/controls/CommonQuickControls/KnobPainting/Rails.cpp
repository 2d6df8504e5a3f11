// What lies around the knob's body: pause indicators, rails and rulers.

#include <algorithm>

#include "controls/CommonQuickControls/KnobPainting/KnobFace.h"

namespace evo {
namespace {

/// Of the fill of an endless full circle, on either side of the value.
constexpr float kEndlessFillAngle = 0.075f * kHalfTurn;
/// Up to this gap, a gauge lies on a dark disc instead of having an outline.
constexpr float kNarrowGap = kHalfTurn / 5;
/// A ring that is to meet a shape of the renderer without a seam begins this far inside it.
constexpr float kRingOverlap = float(kSeamOverlap) - 0.5f;
// Out of 255, so a disabled gauge's fill keeps about 38 percent of its strength.
constexpr int kDisabledFillAlpha = 0x60;
constexpr int kInterFillAlpha = 56;

// The part of the circle that the scale leaves open. Zero or less counts as a full circle.
float Gap(const TKnobFace& face) { return face.Knob.EndAngle() - face.Knob.StartAngle(); }
bool IsFullCircle(const TKnobFace& face) { return Gap(face) <= 0; }

/// Half the width of a tick or of a pause's mark.
float MarkHalfWidth(const TKnobFace& face) { return 0.75f * face.Knob.Metrics().HalfLineScale; }

// On a disabled knob a lit mark looks like an unlit one.
TColor MarkColor(const TKnobFace& face, bool lit) {
  return lit && face.Knob.ShowsEnabledLook() ? face.FillColor : face.DarkRailColor;
}

// Pause indicators

float IndicatorSize(const TKnobFace& face) {
  const float markWidth = 2 * MarkHalfWidth(face);
  switch (face.Knob.PauseStepStyle()) {
    // A dot grows with the knob up to five line widths, but where a tenth of the radius is less
    // than a mark's width it takes that width. With a line width of 1 and marks 1.5 wide, a radius
    // of 40 gives 4, and a radius of 10 gives 1.5.
    case VWPS_Dot: return markWidth > 0.1f * face.Radius ? markWidth : std::min(5 * face.LineWidth, 0.1f * face.Radius);
    case VWPS_Arc: return markWidth;
    case VWPS_Arrow: return 0.1f * face.Radius;
    case VWPS_Ruler: return MarkHalfWidth(face) + 0.5f + 2 * face.LineWidth;
    default: return 0;
  }
}

// Marks start two line widths outside the knob and extend by `IndicatorSize`.
// `PauseIndicatorReach` adds up the same two parts for the control's outside area, so a change to
// one must be made to the other.
void PaintIndicator(TVectorPen& pen, const TKnobFace& face, float angle, TColor color) {
  const float base = face.Radius + 2 * face.LineWidth;
  const float size = IndicatorSize(face);
  const float middle = base + size / 2;
  const float half = MarkHalfWidth(face);
  switch (face.Knob.PauseStepStyle()) {
    case VWPS_Dot: return pen.Ring(face.At(angle, middle), {0, size / 2 + 0.5f}, color);
    case VWPS_Arc: return pen.StrokeArc(face.Centre, {middle, middle}, angle - 0.05f, angle + 0.05f, size, color);
    case VWPS_Arrow:
      // The tip points away from the knob, and the foot is an arc around the knob's centre, 0.2
      // radians wide.
      pen.BeginPath(face.At(angle, base + size));
      pen.LineTo(face.At(angle - 0.1f, base));
      pen.SweepTo(face.Centre, base, angle - 0.1f, angle + 0.1f);
      pen.ClosePath();
      return pen.FillPath(color);
    case VWPS_Ruler:
      return pen.ThickLine(face.At(angle, base + half), face.At(angle, base + size - half), half + 0.5f, color);
    default: return;
  }
}

// Gauges and the line

float GaugeRadius(const TKnobFace& face) { return face.Radius - face.ThinLineWidth; }

// The gradient's centre is the gauge's lowest point and its radius is the gauge's diameter, so the
// first amount applies at the bottom and the second is reached at the top.
TGradient GaugeShading(const TKnobFace& face, TColor color, float atBottom, float atTop) {
  const float radius = GaugeRadius(face);
  return {TRadial{face.Above(-radius), 2 * radius, 1.5f}, TShade{OpaqueColor(color), atBottom, atTop}};
}

// The path traced first serves twice: the outline may follow it, and the fill at the end goes into
// it. Nothing in between may begin another path.
void PaintGaugeBody(TVectorPen& pen, const TKnobFace& face) {
  const TVectorWheel& knob = face.Knob;
  const float radius = GaugeRadius(face);
  const float outline = face.ThinLineWidth;
  if (IsFullCircle(face)) {
    pen.TraceCircle(face.Centre, radius);
  } else {
    pen.TracePie(face.Centre, radius, knob.AngleAt(0), knob.AngleAt(1));
  }

  if (Gap(face) > kNarrowGap) {
    pen.OutlinePath(outline, outline + float(kSeamOverlap), face.DarkRailColor);
  } else {
    // With a narrow gap the dark disc is whole, so that the gap shows dark too. A full circle has
    // no gap, and needs just the ring that sticks out from under the body.
    pen.Ring(face.Centre, {IsFullCircle(face) ? radius - kRingOverlap : 0, face.Radius + 0.5f}, face.DarkRailColor);
  }
  if (knob.RailStyle() == VWR_FlatGauge) return pen.FillPath(OpaqueColor(knob.RailColor()));
  pen.FillPath(GaugeShading(face, knob.RailColor(), 0, -12));
}

// The arc starts out empty at the value's angle, and unless the handler moves one of its ends
// nothing is painted. The colour is handed over with an alpha of 0, and the bits of 0x20 are
// merged in afterwards: a handler that sets 0x80 gets 0xA0.
void PaintGhostArc(TVectorPen& pen, const TKnobFace& face) {
  TColor color = ColorWithAlpha(face.FillColor, 0);
  float start = face.Angle, end = face.Angle, value = face.Angle;
  face.Knob.OnGhostVectorCircle(const_cast<TVectorWheel*>(&face.Knob), color, start, end, value);
  if (start == end) return;
  pen.TracePie(face.Centre, GaugeRadius(face), start, end);
  pen.FillPath(color | Black(0x20));
}

// The fill is a whole pie, of which the cap leaves a ring to be seen.
void PaintGauge(TVectorPen& pen, const TKnobFace& face) {
  const TVectorWheel& knob = face.Knob;
  const float radius = GaugeRadius(face);
  // A flat full circle needs neither path nor gradient. The disc goes on after the dark ring and
  // covers its inner edge.
  if (knob.RailStyle() == VWR_FlatGauge && IsFullCircle(face)) {
    pen.Ring(face.Centre, {radius - kRingOverlap, face.Radius + 0.5f}, face.DarkRailColor);
    pen.Ring(face.Centre, {0, radius + 0.5f}, knob.RailColor());
  } else {
    PaintGaugeBody(pen, face);
    // On the body but below the fill, so that the fill covers the ghost where they overlap.
    PaintGhostArc(pen, face);
  }
  const TFillArc arc = knob.GetFillArc(knob.Position(), kEndlessFillAngle);
  pen.TracePie(face.Centre, radius, arc.From, arc.To);
  pen.FillPath(knob.ShowsEnabledLook() ? face.FillColor : ColorWithAlpha(face.FillColor, kDisabledFillAlpha));
}

// In whole pixels. With a line width of 1, a radius of 24 gives 1.2 and so 1, and a radius of 50
// gives 2.5, which is cut to 2. The clamp needs a line width of at least 0.5, or its limits would
// cross.
float LineRailWidth(const TKnobFace& face) {
  return Rounded(std::clamp(0.05f * face.Radius, 1.0f, 2 * face.LineWidth));
}

void PaintLineRail(TVectorPen& pen, const TKnobFace& face) {
  const float width = LineRailWidth(face);
  if (IsFullCircle(face)) {
    return pen.Ring(face.Centre, {face.Radius - width + 0.5f, face.Radius + 0.5f}, face.DarkRailColor);
  }
  // A stroke lies half to either side of its radius, so this puts its outer edge on the knob's.
  const float radius = face.Radius - width / 2;
  pen.StrokeArc(face.Centre, {radius, radius}, face.Knob.AngleAt(0), face.Knob.AngleAt(1), width, face.DarkRailColor);
}

// Rulers

float RadiusInsideRuler(const TKnobFace& face) {
  // The ruler gets a fifteenth of the radius or two line widths, whichever is less, but at least a
  // pixel. With a line width of 1, a radius of 60 leaves 58, a radius of 20 leaves 19, and a
  // radius of 6 leaves 5, all before the gear size scales them.
  const float roomy = Rounded(14 * face.Radius / 15);
  const float tight = face.Radius - 2 * face.LineWidth;
  return Rounded((tight > roomy ? tight : std::min(roomy, face.Radius - 1)) * face.Knob.GearSize());
}

/// Where a ruler begins that would like `radius` and ends at `outer`. It reaches in between the teeth of a gear.
float RulerInnerRadius(const TKnobFace& face, float radius, float outer) {
  const bool toothed = face.Knob.GearStyle() == VWG_Smooth || face.Knob.GearStyle() == VWG_Cog;
  // Half a dent's depth less one pixel. A body of 40 with a dent size of 0.1 lets the ruler begin
  // 1 pixel further in, while 0.04 gives -0.2.
  const float allowance = toothed ? RadiusInsideRuler(face) * face.Knob.DentSize() / 2 - 1 : 0;
  // Shallow teeth make the allowance negative, which must not carry the ruler out past its own end.
  return std::min(std::min(radius, outer) - allowance, outer);
}

/// The angles at which a ruler is lit.
struct TLitAngles {
  /// The positions of ticks have been rounded to single precision.
  static constexpr float kTolerance = 1e-5f;

  // The tolerance works in opposite directions: a tick right at the end of the fill is lit, but a
  // segment that merely touches the fill there is not.
  bool Contains(float angle) const { return angle > Low - kTolerance && angle < High + kTolerance; }
  bool Overlaps(float low, float high) const { return high > Low + kTolerance && low < High - kTolerance; }

  // The defaults are the wrong way round on purpose: an empty range contains no angle and overlaps
  // none.
  float Low = INFINITY;
  float High = -INFINITY;
};

// The arc may run either way, so its ends are sorted. It follows the display target, whereas a
// gauge's fill follows the position.
TLitAngles FilledAngles(const TVectorWheel& knob) {
  if (!knob.VectorOptions().Has(vwFillRuler)) return {};
  const auto [from, to] = knob.GetFillArc(knob.DisplayTarget(), 0);
  return {std::min(from, to), std::max(from, to)};
}

// With a filled ruler the fill decides, even on a pause. Otherwise a knob that rests on a pause
// lights just the tick at its value, through a range of no width that `kTolerance` makes wide
// enough to hit.
TLitAngles LitTickAngles(const TVectorWheel& knob) {
  const bool showsPause = knob.PauseStepStyle() == VWPS_InRuler && knob.RestsOnPause();
  if (!showsPause || knob.VectorOptions().Has(vwFillRuler)) return FilledAngles(knob);
  const float angle = knob.AngleAt(knob.DisplayTarget());
  return {angle, angle};
}

/// The ticks stand on a circle. A negative length points inward.
struct TTickLengths {
  // The sign of a step's size is ignored; the direction comes from `Big` and `Small`.
  float Of(const TRulerStep& tick) const { return std::abs(tick.Size) * (tick.IsBig() ? Big : Small); }

  float Base = 0;
  float Big = 0;
  float Small = 0;
};

TTickLengths MeasureTicks(const TKnobFace& face) {
  const float halfWidth = MarkHalfWidth(face) + 0.5f;
  const float body = RadiusInsideRuler(face);
  const float outer = face.Radius - halfWidth + 0.5f;
  // The half widths keep a tick's ends clear of the body and of the rim. With a radius of 60, a
  // body of 46, a line width of 1 and a half width of 1.25, ticks run from 48.25 to 59.25 if the
  // gear has no teeth.
  const float inner = RulerInnerRadius(face, halfWidth + body + 1.5f * face.LineWidth - 0.5f, outer);
  const auto smallTip = [&](float shortening) {
    // Small ticks stop short by a part of the room, yet not beyond the inner end when there is
    // hardly any. Between 48.25 and 59.25, 0.4 puts the tip at 53.35, so a small tick is 5.1 long
    // and a big one 11.
    return std::max(inner, outer + shortening * (inner - outer + 2 * halfWidth) - 2 * halfWidth);
  };
  const auto inwardTo = [&](float bigTip) { return TTickLengths{outer, bigTip - outer, smallTip(0.5f) - outer}; };
  switch (face.Knob.RailStyle()) {
    // These tips lie well inside the body's radius. Gear and cap are painted after the rail, and
    // cover what they overlap.
    case VWR_RulerIn: return inwardTo(body / 3 * (face.Knob.CapStyle() == VWC_GearGlass ? 1 : 2));
    case VWR_InterFillIn: return inwardTo(inner);
    // A big tick with no room inward stays at the rim rather than pointing out of the knob.
    case VWR_RulerInBrisa: return inwardTo(std::min(inner + 2, outer));
    default: return {inner, outer - inner, smallTip(0.4f) - inner};
  }
}

/// One side of a wedge.
struct TSpoke {
  float Angle = 0;
  float Tip = 0;
};

/// From the circle of `base` to the tips of two spokes, the second clockwise of the first, keeping `clearance` pixels
/// away from either.
void FillWedge(TVectorPen& pen, const TKnobFace& face, float base, TSpoke first, TSpoke second, float clearance,
               TColor color) {
  // The radii are divisors below, so none may be zero or negative.
  if (std::min({base, first.Tip, second.Tip}) <= 0) return;
  const float halfSweep = (first.Angle - second.Angle) / 2;
  // Turns pixels into an angle, so that the gap is about equally wide at foot and tip: 2 pixels
  // are 0.1 radians at a radius of 20, and 0.05 at 40. Half the sweep is the limit, at which the
  // sides meet instead of crossing.
  const auto cut = [&](float radius) { return std::min(clearance / radius, halfSweep); };
  // With tips of unequal height no circle around the knob's centre passes through both, so the arc
  // takes their mean as its radius.
  const float meanTip = (first.Tip + second.Tip) / 2;
  pen.BeginPath(face.At(first.Angle - cut(first.Tip), first.Tip));
  pen.ArcTo({meanTip, meanTip}, vtClockwise, face.At(second.Angle + cut(second.Tip), second.Tip));
  pen.LineTo(face.At(second.Angle + cut(base), base));
  pen.SweepTo(face.Centre, base, second.Angle + cut(base), first.Angle - cut(base));
  pen.ClosePath();
  pen.FillPath(color);
}

void PaintTicks(TVectorPen& pen, const TKnobFace& face) {
  const TTickLengths lengths = MeasureTicks(face);
  const TLitAngles lit = LitTickAngles(face.Knob);
  std::span ticks = face.Knob.RulerSteps();
  // On a full circle the last step falls on the first, and would be painted over it, perhaps in
  // the other colour.
  if (IsFullCircle(face) && !ticks.empty()) ticks = ticks.first(ticks.size() - 1);
  for (const TRulerStep& tick : ticks) {
    const float angle = face.Knob.AngleAt(tick.Position);
    pen.ThickLine(face.At(angle, lengths.Base), face.At(angle, lengths.Base + lengths.Of(tick)),
                  MarkHalfWidth(face) + 0.5f, MarkColor(face, lit.Contains(angle)));
  }
}

void PaintBetweenTicks(TVectorPen& pen, const TKnobFace& face) {
  const TTickLengths lengths = MeasureTicks(face);
  const float halfWidth = MarkHalfWidth(face) + 0.5f;
  const auto spoke = [&](const TRulerStep& tick) {
    // Big ticks count as small ones here, so the filled band does not rise toward them.
    return TSpoke{face.Knob.AngleAt(tick.Position), lengths.Base + std::abs(tick.Size) * lengths.Small + halfWidth / 3};
  };
  const std::vector<TRulerStep>& ticks = face.Knob.RulerSteps();
  // Starting at 1 pairs each step with the one before it, and paints nothing for fewer than two.
  // The last step stays in even on a full circle, where it closes the final segment.
  for (size_t i = 1; i < ticks.size(); ++i) {
    FillWedge(pen, face, lengths.Base - halfWidth / 3, spoke(ticks[i - 1]), spoke(ticks[i]),
              halfWidth + 2 * face.LineWidth / 3, ColorWithAlpha(face.DarkRailColor, kInterFillAlpha));
  }
}

void PaintSolidRuler(TVectorPen& pen, const TKnobFace& face) {
  const TVectorWheel& knob = face.Knob;
  const float base = RulerInnerRadius(face, RadiusInsideRuler(face) + 2.5f * face.LineWidth, face.Radius);
  const float room = face.Radius - base;
  // With 9 pixels of room, `VWR_SolidRulerIn` drops to the base at big ticks and rises to 9 at
  // small ones; the other style rises to 9 and 6. `room` cannot be negative, as `RulerInnerRadius`
  // does not go past its outer end.
  const TTickLengths lengths =
      knob.RailStyle() == VWR_SolidRulerIn ? TTickLengths{base, 0, room} : TTickLengths{base, room, 2 * room / 3};
  const auto spoke = [&](const TRulerStep& tick) {
    return TSpoke{knob.AngleAt(tick.Position), base + lengths.Of(tick)};
  };

  const TLitAngles lit = FilledAngles(knob);
  const std::vector<TRulerStep>& ticks = knob.RulerSteps();
  for (size_t i = 1; i < ticks.size(); ++i) {
    const TSpoke first = spoke(ticks[i - 1]);
    const TSpoke second = spoke(ticks[i]);
    // Steps are taken to run clockwise, so the second angle is the lower bound. A segment that the
    // fill covers in part is lit as a whole.
    FillWedge(pen, face, base, first, second, 2 * face.LineWidth / 3,
              MarkColor(face, lit.Overlaps(second.Angle, first.Angle)));
  }
}

}  // namespace

float PauseIndicatorReach(const TKnobFace& face) { return 2 * face.LineWidth + IndicatorSize(face); }

void PaintPauseIndicators(TVectorPen& pen, const TKnobFace& face) {
  const TVectorWheel& knob = face.Knob;
  for (const int pause : knob.Pauses()) {
    PaintIndicator(pen, face, knob.AngleAt(knob.PositionOf(pause)), MarkColor(face, pause == knob.Value()));
  }
}

float RadiusInsideRail(const TKnobFace& face) {
  // The gear size may shrink the body further, but two line widths stay free in any case: inside
  // an edge of 50 with a line width of 1, a size of 0.9 gives 45, and a size of 1 gives 48.
  const auto inside = [&](float edge) {
    return std::min(Rounded(edge * face.Knob.GearSize()), edge - 2 * face.LineWidth);
  };
  switch (face.Knob.RailStyle()) {
    case VWR_None: return Rounded(face.Radius * face.Knob.GearSize());
    case VWR_Gauge:
    case VWR_FlatGauge:
    case VWR_RulerInBrisa: return inside(GaugeRadius(face));
    case VWR_Line: return inside(face.Radius - LineRailWidth(face));
    default: return RadiusInsideRuler(face);
  }
}

void PaintRail(TVectorPen& pen, const TKnobFace& face) {
  switch (face.Knob.RailStyle()) {
    case VWR_None: return;
    case VWR_RulerIn:
    case VWR_RulerOut: return PaintTicks(pen, face);
    case VWR_InterFillIn:
    case VWR_InterFill: PaintTicks(pen, face); return PaintBetweenTicks(pen, face);
    case VWR_SolidRulerIn:
    case VWR_SolidRulerOut: return PaintSolidRuler(pen, face);
    case VWR_Gauge:
    case VWR_FlatGauge: return PaintGauge(pen, face);
    case VWR_Line: return PaintLineRail(pen, face);
    case VWR_RulerInBrisa:
      // The ticks go first, because the disc has to cover whatever part of them lies within 0.9 of
      // the gauge's radius.
      PaintTicks(pen, face);
      return pen.FillDisc(face.Centre, 0.9f * GaugeRadius(face), GaugeShading(face, face.Knob.RailRingColor(), 60, 0));
  }
}

}  // namespace evo
