// What the handle runs along: the rail with its fill, the pause indicators and the ruler. All of it is in slider space,
// which the renderer's transform turns; the bitmap's own shapes are turned here.

#include <algorithm>

#include "controls/CommonQuickControls/SliderPainting/SliderFace.h"
#include "support/RectTools.h"

namespace evo {
namespace {

constexpr int kFaintTickAlpha = 96;
constexpr int kInterFillAlpha = 0x38;

void FillBar(TVectorPen& pen, const TSliderFace& face, const TRectF& bar, TColor color, int alpha = kFullAlpha) {
  const auto [left, right] = std::minmax(bar.Left, bar.Right);
  pen.DIB().FillRectF(face.Slider.ToControl(TRectF{left, bar.Top, right, bar.Bottom}), ColorToPixel(color), alpha);
}

// Rails

void FillPill(TVectorPen& pen, const TRectF& rect, float bulge, TColor color) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  TracePill(pen, rect, bulge);
  pen.FillPath(color);
}

void PaintFilledRail(TVectorPen& pen, const TSliderFace& face, float bulge, TColor color) {
  FillPill(pen, face.Rail, bulge, color);
  if (face.ShowsFill()) FillPill(pen, face.Fill, bulge, face.FillColor);
}

/// An edge that the owner leaves alone keeps its fraction, so that a handler which changes nothing moves no pixel.
void AdjustFilling(TSliderFace& face) {
  const TRect offered{int(face.Fill.Left), int(face.Fill.Top), int(face.Fill.Right), int(face.Fill.Bottom)};
  TRect rect = offered;
  TColor pressedColor = face.Slider.FillPressedColor();
  face.Slider.OnAdjustFilling(const_cast<TVectorSlider*>(&face.Slider), face.FillColor, pressedColor, rect);
  if (rect.Top != offered.Top) face.Fill.Top = float(rect.Top);
  if (rect.Bottom != offered.Bottom) face.Fill.Bottom = float(rect.Bottom);
}

void PaintLineRail(TVectorPen& pen, TSliderFace& face) {
  if (face.ShowsFill()) AdjustFilling(face);
  const float bulge = std::min(4 * face.LineWidth, Rounded(face.Rail.Width() / 2));
  PaintFilledRail(pen, face, bulge, face.Slider.DarkRailColor());
}

/// The shades, by luma, of a gauge's housing and of the slot in it.
struct TGaugeShades {
  int Housing = 0;
  int Slot = 0;
};

void PaintGauge(TVectorPen& pen, const TSliderFace& face, TGaugeShades shades) {
  const TVectorSlider& slider = face.Slider;
  const TColor housingColor = ColorBrightenByLuma(slider.DarkRailColor(), shades.Housing);
  const TRectF housing = RectInflated(face.Rail, face.LineWidth * slider.RailOutline());
  if (slider.RailStyle() == VSR_Gauge) {
    const float overrun = std::max(Rounded(0.15f * face.Handle.Height()), face.Rail.Width() / 2);
    pen.FillRoundRect({housing.Left, face.Rail.Top - overrun, housing.Right, face.Rail.Bottom + overrun},
                      housing.Width() / 2, housingColor);
  } else {
    // The outline goes round the slot's ends as well as along its sides.
    FillPill(pen, housing, face.LineWidth, housingColor);
  }
  PaintFilledRail(pen, face, face.LineWidth, OpaqueColor(ColorBrightenByLuma(slider.RailColor(), shades.Slot)));
}

/// The groove holds the handle wherever it goes, and so lies on the handle's whole pixels: it does not share the rail's
/// shift toward `Max`.
void PaintCarvedRail(TVectorPen& pen, const TSliderFace& face) {
  const TSliderLayout& layout = face.Slider.CurrentLayout();
  const TColor color = face.Slider.DarkRailColor();
  const float top = layout.AlongAt(1) + layout.Handle.Top - layout.CarvedMargin;
  const float bottom = layout.AlongAt(0) + layout.Handle.Bottom + layout.CarvedMargin;
  pen.FillRoundRect({0, top, layout.Breadth, bottom}, layout.CarvedMargin, color);
  PaintFilledRail(pen, face, 2 * face.LineWidth, ColorBrightenByLuma(color, 120));
}

// The two sides of the rail

struct TSide {
  /// The point across that lies so far beyond the ruler's span.
  float Beyond(float distance) const { return SpanEdge + Outward * distance; }

  /// -1 or 1.
  float Outward = 0;
  float SpanEdge = 0;
  /// Where the ruler's room begins, a little away from the rail.
  float Root = 0;
};

std::array<TSide, 2> MeasureSides(const TSliderFace& face) {
  const TSliderLayout& layout = face.Slider.CurrentLayout();
  const float grooveWall = face.Slider.RailStyle() == VSR_Carved ? 3 * face.LineWidth : 0;
  const float gap = 2 * face.LineWidth;
  return {{{-1, layout.RulerStart + grooveWall, face.Rail.Left - gap},
           {1, layout.RulerEnd - grooveWall, face.Rail.Right + gap}}};
}

/// Of a thin line on a row: it covers that row and, where thin lines are of even width, the one before it as well.
float MiddleOfLineOnRow(const TSliderFace& face, float row) { return row + 0.5f - face.EvenLineShift; }
/// Of a thin line at a position from 0 to 1.
float MiddleOfLine(const TSliderFace& face, double position) {
  return MiddleOfLineOnRow(face, face.RulerAlong(position));
}

// Pause indicators

/// `along` is the row of the pause's value, whatever the width of thin lines: bars and arcs are centred on its upper
/// edge, dots on its pixels.
void PaintIndicator(TVectorPen& pen, const TSliderFace& face, const TSide& side, float along, TColor color) {
  const TDispMetrics& metrics = face.Slider.Metrics();
  const auto scaled = [&](float size) { return float(metrics.ScaleInt(size)); };
  const auto paintBar = [&](float length, float thickness, float middle) {
    const float gap = scaled(1);
    FillBar(pen, face, {side.Beyond(gap), middle - thickness / 2, side.Beyond(gap + length), middle + thickness / 2},
            color);
  };
  switch (face.Slider.PauseStepStyle()) {
    case VSPS_Dot: {
      // Counted in pixels from the first pixel outside the span, so that the dots on the two sides mirror each other.
      const float radius = scaled(3) / 2 + 0.5f;
      const float reach = scaled(3) + scaled(1) - radius;
      const TPointF centre{side.Beyond(0.5f + reach), along + 0.5f};
      return pen.Ring(face.Slider.ToControl(centre), {0, radius}, color);
    }
    case VSPS_Bar: return paintBar(scaled(1), metrics.ScaleF(5), along);
    // Centred on the row's edge, a thin line of odd width would cover its rows by halves, and a lit one would lose its
    // colour: this one lies where the ruler's ticks lie.
    case VSPS_Ruler: return paintBar(scaled(2), face.ThinLineWidth, MiddleOfLineOnRow(face, along));
    case VSPS_HorseShoe: {
      const float radius = (scaled(5) - face.LineWidth) / 2;
      return pen.StrokeArc({side.Beyond(scaled(3) - scaled(5) / 2), along}, {radius, 1.5f * radius}, kHalfTurn / 2,
                           kHalfTurn / 2 - side.Outward * kHalfTurn, face.LineWidth, color);
    }
    default: return;
  }
}

// Rulers

struct TRulerLook {
  /// Of a small tick, against a big one.
  float SmallLength = 1;
  int SmallAlpha = kFullAlpha;
  bool Inward = false;
  bool InterFilled = false;
};

TRulerLook LookOf(TVectorSliderRulerStyle style) {
  switch (style) {
    case VSRU_Transparent: return {.SmallAlpha = kFaintTickAlpha};
    case VSRU_RulerIn: return {.SmallLength = 0.5f, .Inward = true};
    case VSRU_InterFillIn: return {.SmallLength = 0.5f, .Inward = true, .InterFilled = true};
    case VSRU_InterFill: return {.SmallLength = 2.0f / 3, .InterFilled = true};
    default: return {.SmallLength = 2.0f / 3};
  }
}

bool IsLit(const TSliderFace& face, const TRulerStep& tick) {
  const TVectorSlider& slider = face.Slider;
  const float along = MiddleOfLine(face, tick.Position);
  if (slider.VectorOptions().Has(vwFillRuler)) return along > face.Fill.Top && along < face.Fill.Bottom;
  return slider.PauseStepStyle() == VSPS_InRuler && slider.RestsOnPause() &&
         std::abs(along - MiddleOfLine(face, slider.Position())) < 0.5f;
}

/// Keeps clear of the ticks at both tips, and so has a little less of their difference in length.
void FillBetweenTicks(TVectorPen& pen, const TSliderFace& face, float base, TPointF lower, TPointF upper) {
  const float clearance = 1.5f * face.LineWidth;
  const float distance = lower.Y - upper.Y;
  if (distance <= 2 * clearance) return;
  const TPointF easing = (upper - lower) * (clearance / distance);
  const TPointF from = lower + easing;
  const TPointF to = upper - easing;
  pen.TracePolygon({from, to, {base, to.Y}, {base, from.Y}});
  pen.FillPath(ColorWithAlpha(face.Slider.DarkRailColor(), kInterFillAlpha));
}

void PaintRulerSide(TVectorPen& pen, const TSliderFace& face, const TSide& side) {
  if ((side.SpanEdge - side.Root) * side.Outward <= 0) return;
  const TRulerLook look = LookOf(face.Slider.RulerStyle());
  const float base = look.Inward ? side.SpanEdge : side.Root;
  const float fullTip = look.Inward ? side.Root : side.SpanEdge;
  const float halfThickness = face.ThinLineWidth / 2;
  const TColor unlit = face.Slider.DarkRailColor();

  std::optional<TPointF> previous;
  for (const TRulerStep& tick : face.Slider.RulerSteps()) {
    const float length = std::abs(tick.Size) * (tick.IsBig() ? 1 : look.SmallLength);
    const TPointF tip{std::lerp(base, fullTip, length), MiddleOfLine(face, tick.Position)};
    FillBar(pen, face, {base, tip.Y - halfThickness, tip.X, tip.Y + halfThickness},
            IsLit(face, tick) ? face.FillColor : unlit, tick.IsBig() ? kFullAlpha : look.SmallAlpha);
    if (look.InterFilled && previous) FillBetweenTicks(pen, face, base, *previous, tip);
    previous = tip;
  }
}

}  // namespace

void TracePill(TVectorPen& pen, const TRectF& rect, float bulge) {
  const float middle = rect.Center().X;
  pen.BeginPath({rect.Left, rect.Top});
  pen.CurveTo({middle, rect.Top - bulge}, {rect.Right, rect.Top});
  pen.LineTo({rect.Right, rect.Bottom});
  pen.CurveTo({middle, rect.Bottom + bulge}, {rect.Left, rect.Bottom});
  pen.ClosePath();
}

void PaintRail(TVectorPen& pen, TSliderFace& face) {
  switch (face.Slider.RailStyle()) {
    case VSR_None: return;
    case VSR_Line: return PaintLineRail(pen, face);
    case VSR_Gauge:
    case VSR_AltGauge: return PaintGauge(pen, face, {.Slot = -32});
    case VSR_Carved: return PaintCarvedRail(pen, face);
    case VSR_GaugeDarkCenter: return PaintGauge(pen, face, {.Slot = -255});
    case VSR_GaugeDarkCenterAlt: return PaintGauge(pen, face, {.Housing = -160, .Slot = -170});
  }
}

void PaintPauseIndicators(TVectorPen& pen, const TSliderFace& face) {
  const TVectorSlider& slider = face.Slider;
  for (const TSide& side : MeasureSides(face)) {
    const bool railMovedHere = slider.RulerPan() * side.Outward > 0;
    if (railMovedHere) continue;
    for (const int pause : slider.Pauses()) {
      const bool lit = pause == slider.Value() && slider.ShowsEnabledLook();
      PaintIndicator(pen, face, side, face.RulerAlong(slider.PositionOf(pause)),
                     lit ? face.FillColor : slider.DarkRailColor());
    }
  }
}

void PaintRuler(TVectorPen& pen, const TSliderFace& face) {
  for (const TSide& side : MeasureSides(face)) PaintRulerSide(pen, face, side);
}

}  // namespace evo
