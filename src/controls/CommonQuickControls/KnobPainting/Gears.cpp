// The toothed ring around the cap. Its first tooth points at the value, and its teeth grow with the glow.

#include <algorithm>

#include "controls/CommonQuickControls/KnobPainting/KnobFace.h"

namespace evo {
namespace {

/// The gear is traced three times: a little larger for its outline, with wider teeth for its shadow, and as it is.
struct TGearPass {
  /// Both in pixels.
  float Growth = 0;
  // Widens the teeth along the circle but leaves their radius alone, whereas Growth changes both.
  float ShadowSpread = 0;
};

// A plain gear has no outline and so keeps those pixels for its body. Measuring and painting both
// ask here, which keeps the room set aside equal to the width drawn.
float OutlineWidth(const TKnobFace& face) { return face.Knob.GearTexture() == VWGT_Plain ? 0 : face.LineWidth; }

/// Inside an outline, a cap at rest ends on a whole pixel.
float SnappedCapRadius(const TKnobFace& face, float radius) {
  return OutlineWidth(face) > 0 ? Rounded(radius) : radius;
}

// Smooth: a wave of teeth and shallow valleys

TKnobGear MeasureSmoothGear(const TKnobFace& face, float radius) {
  const TVectorWheel& knob = face.Knob;
  const float depth = radius * knob.DentSize();
  const float foot = Rounded(radius - 2 * depth / 3);
  const float body = foot - OutlineWidth(face);
  const float tooth = depth * std::exp2(face.Glow);
  // A tooth's crest is about half of Relief above the body, since its curve is pulled only half
  // way to the control point. With radius 60, depth 6, outline 2 and no extra pointer dent, the
  // foot is 56 and the body 54; at glow 1 the outlined crest is 54 + 2 + 6 = 62. Extent gives that
  // 62 at rest too, so it does not change as the gear glows.
  return {.BodyRadius = body,
          .Relief = tooth,
          .CapRadius = SnappedCapRadius(face, 0.8f * body * knob.CapSize()),
          .PointerRadius = body + tooth * (knob.PointerDentSize() + 1) / 2 - 1,
          .Extent = foot + depth + std::max(depth * knob.PointerDentSize(), 0.0f)};
}

void TraceSmoothGear(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear, TGearPass pass) {
  const TVectorWheel& knob = face.Knob;
  const float radius = gear.BodyRadius + pass.Growth;
  const float step = kHalfTurn / knob.DentCount();
  // Dividing pixels by the radius turns them into radians. With no gap, growth or spread a tooth
  // takes half of the pitch.
  const float halfTooth = (0.5f + knob.DentGap() / 4) * step + (pass.Growth / 4 + 0.375f * pass.ShadowSpread) / radius;
  const float valley = radius - gear.Relief * std::exp2(-knob.DentGap()) / 2;

  // Every tooth adds a crest and a valley, and each valley ends where the next crest begins. After
  // the last tooth the path has gone a full turn and meets its start: 12 teeth make 15-degree
  // steps and stand 30 degrees apart.
  pen.BeginPath(face.At(face.Angle - halfTooth, radius));
  for (int tooth = 0; tooth < knob.DentCount(); ++tooth) {
    const float angle = face.Angle + float(2 * tooth) * step;
    const float height = gear.Relief * (tooth == 0 ? 1 + knob.PointerDentSize() : 1);
    pen.CurveTo(face.At(angle, radius + height), face.At(angle + halfTooth, radius));
    pen.CurveTo(face.At(angle + step, valley), face.At(angle + 2 * step - halfTooth, radius));
  }
  pen.ClosePath();
}

// Cog: a circle at rest, out of which square teeth grow

TKnobGear MeasureCog(const TKnobFace& face, float radius) {
  const TVectorWheel& knob = face.Knob;
  const float halfTooth = Rounded(std::clamp(knob.DentSize(), 0.0f, 0.75f) * radius / 2);
  const float pitch = Rounded(radius - halfTooth);
  const float atRest = pitch - OutlineWidth(face);
  // Teeth grow outward as much as the body shrinks. With radius 60, dent size 0.2 and outline 2,
  // the pitch is 54 and the body at rest 52; at glow 1 the body is 46 and the ordinary tips reach
  // 58, or 60 with the outline, which is Extent without a pointer dent.
  const float tooth = 2 * halfTooth * face.Glow * face.Glow;
  const float body = atRest - tooth / 2;
  // Only the resting radius is snapped; the shrinking part is taken off afterwards, so the cap
  // moves smoothly with the glow.
  return {.BodyRadius = body,
          .Relief = tooth,
          .CapRadius = SnappedCapRadius(face, atRest * knob.CapSize() - halfTooth) - 0.3f * tooth,
          .PointerRadius = body + tooth * (knob.PointerDentSize() + 1),
          .Extent = pitch + halfTooth + std::max(2 * halfTooth * knob.PointerDentSize(), 0.0f)};
}

void TraceCog(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear, TGearPass pass) {
  const TVectorWheel& knob = face.Knob;
  const float radius = gear.BodyRadius + pass.Growth;
  // A quarter of the pitch: the foot takes three of the four steps unless it is widened, and the
  // rest is the floor.
  const float step = kHalfTurn / 2 / knob.DentCount();
  const float widening = (pass.Growth + (knob.DentCount() > 1 ? 1.5f * pass.ShadowSpread : 0)) / radius;
  // However wide, a tooth ends where its neighbour begins.
  const float halfFoot = std::min(1.5f * step + widening, 2 * step);
  // With no gap the tip is one step wide against the foot's three, so the flanks lean inward. The
  // lower clamp stops a strongly negative gap from turning the tip inside out.
  const float halfTip = std::clamp((1 + knob.DentGap()) * step / 2 + widening, 0.0f, 2 * step);

  pen.BeginPath(face.At(face.Angle - halfFoot, radius));
  for (int tooth = 0; tooth < knob.DentCount(); ++tooth) {
    const float angle = face.Angle + float(4 * tooth) * step;
    const float extra = tooth == 0 ? gear.Relief * knob.PointerDentSize() : 0;
    const float tip = radius + gear.Relief + extra;
    const float flank = radius + 8 * gear.Relief;
    pen.ArcTo({flank, flank}, vtCounterClockwise, face.At(angle - halfTip, tip));
    pen.SweepTo(face.Centre, tip, angle - halfTip, angle + halfTip);
    pen.ArcTo({flank + extra, flank + extra}, vtCounterClockwise, face.At(angle + halfFoot, radius));
    pen.SweepTo(face.Centre, radius, angle + halfFoot, angle + 4 * step - halfFoot);
  }
  pen.ClosePath();
}

// Dented: a circle at rest, into which finger grips sink

/// In halves of the way from one dent to the next.
float DentWidth(const TKnobFace& face) { return (face.Knob.DentGap() + 1) * face.Glow; }

TKnobGear MeasureDentedGear(const TKnobFace& face, float radius) {
  const TVectorWheel& knob = face.Knob;
  const float depth = radius * knob.DentSize();
  const float atRest = radius - OutlineWidth(face);
  // The rim swells by a line width as the dents sink: radius 60 with line width 2 and an outline
  // goes from 58 to 60, and the outline then ends at 62, which is Extent without a pointer dent.
  const float rim = atRest + face.LineWidth * face.Glow;
  return {.BodyRadius = rim,
          .Relief = depth * face.Glow,
          .CapRadius = SnappedCapRadius(face, (atRest - depth) * knob.CapSize()) - depth * DentWidth(face) / 2,
          .PointerRadius = rim + depth * face.Glow * knob.PointerDentSize(),
          .Extent = radius + face.LineWidth + std::max(depth * knob.PointerDentSize(), 0.0f)};
}

void TraceDentedGear(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear, TGearPass pass) {
  const TVectorWheel& knob = face.Knob;
  const float radius = gear.BodyRadius + pass.Growth;
  const float step = kHalfTurn / knob.DentCount();
  // Whatever widens the teeth narrows the dents, and the floor of zero keeps neighbouring rims
  // from overlapping.
  const float dent = std::max(DentWidth(face) * step - (pass.Growth + pass.ShadowSpread) / radius, 0.0f);
  const float halfRim = step - dent / 2;
  const auto rimRadius = [&](int tooth) {
    // The last dent asks for tooth DentCount, which wraps to the first, so the path closes at the
    // height of the pointer's tooth.
    return tooth % knob.DentCount() == 0 ? radius + gear.Relief * knob.PointerDentSize() : radius;
  };

  pen.BeginPath(face.At(face.Angle - halfRim, rimRadius(0)));
  for (int tooth = 0; tooth < knob.DentCount(); ++tooth) {
    const float angle = face.Angle + float(2 * tooth) * step;
    pen.SweepTo(face.Centre, rimRadius(tooth), angle - halfRim, angle + halfRim);
    // Twice the relief, because the curve comes only half way to its control point and so sinks by
    // about the relief.
    pen.CurveTo(face.At(angle + step, radius - 2 * gear.Relief),
                face.At(angle + 2 * step - halfRim, rimRadius(tooth + 1)));
  }
  pen.ClosePath();
}

// The passes

bool IsPlainCircle(const TKnobFace& face, const TKnobGear& gear) {
  // Without teeth or dents the full trace would only repeat a circle, which also allows a simpler
  // outline. A smooth gear has no such resting shape.
  const TVectorWheelGearStyle style = face.Knob.GearStyle();
  return (style == VWG_Cog && gear.Relief <= 0) || (style == VWG_Dented && DentWidth(face) <= 0);
}

void TraceGear(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear, TGearPass pass) {
  if (IsPlainCircle(face, gear)) {
    pen.TraceCircle(face.Centre, gear.BodyRadius + pass.Growth);
  } else if (face.Knob.GearStyle() == VWG_Smooth) {
    TraceSmoothGear(pen, face, gear, pass);
  } else if (face.Knob.GearStyle() == VWG_Cog) {
    TraceCog(pen, face, gear, pass);
  } else {
    TraceDentedGear(pen, face, gear, pass);
  }
  const TVectorWheelCapStyle cap = face.Knob.CapStyle();
  // Growth makes the hole smaller as it makes the gear larger, so the outline shows along the
  // inner edge too.
  if (cap == VWC_GearGlass || cap == VWC_GearOutline) pen.AddHole(face.Centre, gear.CapRadius - pass.Growth);
}

void PaintOutline(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear) {
  const float width = OutlineWidth(face);
  if (width <= 0) return;
  if (IsPlainCircle(face, gear)) {
    const float edge = gear.BodyRadius + 0.5f;
    pen.Ring(face.Centre, {edge - float(kSeamOverlap), edge + width}, face.Knob.GearShadeA());
  } else {
    TraceGear(pen, face, gear, {.Growth = width});
    pen.FillPath(face.Knob.GearShadeA());
  }
  if (face.Knob.CapStyle() == VWC_GearGlass) {
    pen.FadeDisc(face.Centre, gear.CapRadius - width + float(kSeamOverlap), Black(), 1, false);
  }
}

// The gear's own shape, a little narrower and stretched downward from its top.
void PaintShadow(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear) {
  const float stretch = face.Knob.GearShadowSize() / 2 * (face.Knob.Pressed() ? 0.8f : 1);
  if (stretch <= 0) return;
  const TVectorTransformScope transform(pen.DIB());
  // Scaling about the top of the gear leaves the top in place and moves the bottom: an extent of
  // 60 and a stretch of 0.1 lengthen the 120 pixels by 12.
  pen.DIB().VectorScaleAbout(face.Centre.X, face.Centre.Y - gear.Extent, 0.95f, 1 + stretch);
  TraceGear(pen, face, gear, {.ShadowSpread = stretch * gear.Extent});
  pen.FillPath(kShadowColor);
}

TPaint BodyPaint(const TKnobFace& face, float radius) {
  const TColor color = face.Knob.GearColor();
  const TColor under = face.Knob.GearShadeB();
  const TPointF top = face.Above(radius);
  const auto shade = [=](int amount) { return ColorBrighten(color, amount); };
  switch (face.Knob.GearTexture()) {
    case VWGT_Glossy: return TGradient{TRadial{top, 1.5f * radius}, TShade{color, 48, -40}};
    case VWGT_AltGlossy: return TGradient{TRadial{top, 2 * radius}, TShade{color, 48, -40, -0.5f, {rpBump}}};
    case VWGT_BrightGlossy: {
      const float luma = LumaFactor(color);
      return TGradient{TRadial{top, 2 * radius}, TShade{color, 48 * luma, -40 * luma, 0, {rpBump}}};
    }
    case VWGT_HardGlossy: return TGradient{TRadial{face.Above(1.1f * radius), radius}, TShade{color, 72, -48}};
    case VWGT_SmoothGlossy:
      return TGradient{TRadial{top, 2.4f * radius, 4.0f / 3},
                       TThreeColors{shade(80), shade(-48), ColorBrighten(under, 16), 0, 0.4f}};
    case VWGT_MidGlossy: {
      const float curve = (1 - face.Glow) * (1 - face.Glow);
      return TGradient{TLinear{top, face.Above(-radius)},
                       TThreeColors{shade(-40), shade(40), shade(-40), curve, -curve, {rpBump}}};
    }
    case VWGT_LinearGlossy:
      return TGradient{TLinear{face.Centre, top}, TShade{color, -40, 48, 0.5f - face.Glow / 4, {rpBump}}};
    case VWGT_UnderColor:
      return TGradient{TRadial{top, 2.6f * radius}, TThreeColors{shade(64), shade(-56), under, 0, 0, {rpBump}}};
    case VWGT_Glass:
      return TGradient{TRadial{top, 2.6f * radius}, TThreeColors{shade(64), ColorWithAlpha(shade(-56), 0xD0), under}};
    case VWGT_Glow: {
      const TColor lit = ColorBlend(color, face.FillColor, 230 + Round(20 * face.Shadiness()));
      return TGradient{TRadial{face.At(face.Angle, radius), radius}, TTwoColors{lit, shade(-40), 0, {rpBump}}};
    }
    case VWGT_BevelledGlossy:
      return TGradient{TRadial{top, 2.6f * radius},
                       TThreeColors{shade(72), shade(-64), under, 0.2f, -0.2f, {rpExponential}}};
    case VWGT_Plain: break;
  }
  return color;
}

/// A light edge along the top of the path.
void PaintBevel(TVectorPen& pen, const TKnobFace& face, float radius) {
  // The stroke below follows the path that PaintGear has just filled, so nothing may trace another
  // path in between. The gradient has faded to full transparency at this height, so the clip cuts
  // nothing visible.
  const TPointF end = face.Above(radius / 2);
  TRect upperPart = pen.DIB().GetClip();
  upperPart.Bottom = Round(end.Y);
  const TClipScope clip(pen.DIB(), upperPart);
  const float width = std::max(face.LineWidth / 2, 1.0f);
  const TColor light = ColorBrighten(face.Knob.GearColor(), 88);
  pen.OutlinePath(width, width,
                  TGradient{TLinear{face.Above(radius), end}, TTwoColors{light, ColorWithAlpha(light, 0), -0.7f}});
}

}  // namespace

TKnobGear MeasureGear(const TKnobFace& face) {
  const float radius = RadiusInsideRail(face);
  switch (face.Knob.GearStyle()) {
    case VWG_Smooth: return MeasureSmoothGear(face, radius);
    case VWG_Cog: return MeasureCog(face, radius);
    case VWG_Dented: return MeasureDentedGear(face, radius);
    case VWG_None: break;
  }
  // Both parts are rounded, so the cap's radius is a whole number of pixels at rest and at glow 1:
  // 48 with a dent size of 0.1 shrinks by 5 to 43.
  const float cap = radius * face.Knob.CapSize();
  return {.CapRadius = Rounded(cap) - Rounded(cap * face.Knob.DentSize()) * face.Glow};
}

void PaintGear(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear) {
  if (gear.BodyRadius <= 0) return;
  // The order matters: the shadow goes over the outline, and the body over both, leaving only the
  // outline's margin and the shadow's overhang in view.
  PaintOutline(pen, face, gear);
  PaintShadow(pen, face, gear);
  TraceGear(pen, face, gear, {});
  pen.FillPath(BodyPaint(face, gear.BodyRadius));
  if (face.Knob.GearTexture() == VWGT_BevelledGlossy) PaintBevel(pen, face, gear.BodyRadius);
}

}  // namespace evo
