// The cap in the middle of the knob, with its outline and its shadow.

#include <algorithm>

#include "controls/CommonQuickControls/KnobPainting/KnobFace.h"

namespace evo {
namespace {

/// The caps that are a part of the gear, and so neither cast a shadow on it nor have a seam around them.
constexpr TSet<TVectorWheelCapStyle> kMouldedCaps{VWC_GearBumpIn, VWC_GearBumpOut, VWC_GearHole, VWC_GearGlow,
                                                  VWC_GearGlass};
// None of these paints a disc of its own, so on a gear they get no seam either.
constexpr TSet<TVectorWheelCapStyle> kMissingCaps{VWC_None, VWC_Nothing, VWC_GearOutline};

// Paints one cap from the bottom up: a ring under a gearless cap, the shadow, a dark seam, then
// the style's own shapes. Several styles change FCap.Pointer as they paint, so its radii are final
// only after Paint returns. The object holds references to the pen, face and cap and lives for a
// single PaintCap call.
class TCapPainter {
 public:
  TCapPainter(TVectorPen& pen, const TKnobFace& face, TKnobCap& cap)
      : FPen(pen),
        FFace(face),
        FCap(cap),
        FCentre(face.Centre),
        FTop(face.Above(cap.Radius)),
        FBottom(face.Above(-cap.Radius)),
        FColor(face.CapColor),
        FGlow(face.Glow),
        FLineWidth(face.LineWidth) {}

  void Paint() {
    const TVectorWheelCapStyle style = FFace.Knob.CapStyle();
    if (!FFace.HasGear() && style != VWC_Nothing) FPen.Ring(FCentre, FCap.Outline, FFace.Knob.GearShadeA());
    PaintShadow();
    const bool sitsOnGear = FFace.HasGear() && !(kMouldedCaps + kMissingCaps).Has(style);
    // VWC_BevelledBrisa takes the dark ring even without a gear, where it lands on top of the ring
    // in GearShadeA.
    if (sitsOnGear || style == VWC_BevelledBrisa) FPen.Ring(FCentre, FCap.Outline, Black(), 0.6f);
    PaintStyle(style);
  }

 private:
  void PaintStyle(TVectorWheelCapStyle style) {
    switch (style) {
      case VWC_None: return PaintGroove();
      case VWC_Nothing:
      // With no disc to stay inside, the pointer may run past the cap's radius. For radius 20 and
      // line width 1.2 it ends at 21, where MeasureCap had allowed about 18.06.
      case VWC_GearOutline: FCap.Pointer.Outer = FCap.Radius + 5 * FLineWidth / 6; return;
      case VWC_SoftBump: return PaintRimDisc(SoftDome(FCentre, FCap.Radius, FColor).Face, SoftRim());
      case VWC_SoftBump2: return PaintSoftBump2();
      case VWC_GearBumpIn: return PaintGearBump({FColor, -12, -16, 1});
      case VWC_GearBumpOut: return PaintGearBump({FColor, 64, -18, -0.5f});
      case VWC_GearHole: return PaintGearHole();
      case VWC_GearChrome: return PaintGearChrome();
      case VWC_SofterBump: return PaintSofterBump();
      case VWC_Bevelled: return PaintBevelled();
      case VWC_GearGlow: return PaintGearGlow();
      case VWC_GearGlass: return PaintGearGlass();
      case VWC_Chrome: return PaintChrome(FFace.Knob.GearShadeB());
      case VWC_Chrome2: return PaintChrome2();
      case VWC_Chrome3: return PaintChrome3();
      case VWC_Chrome4: return PaintChrome4();
      case VWC_Chrome5: return PaintChrome5();
      case VWC_Chrome6: return PaintChrome(FColor);
      case VWC_ColorRing: return PaintColorRing();
      case VWC_LEDRing: return PaintLEDRing();
      case VWC_BevelledBrisa: return PaintBevelledBrisa();
      case VWC_Flat: return FPen.FillDisc(FCentre, FCap.RimRadius(), FColor);
    }
  }

  // What the styles share

  TColor Shade(float amount) const { return ColorBrighten(FColor, Round(amount)); }
  /// Inside the rim.
  float FaceRadius() const { return FCap.RimRadius() - FCap.RimWidth; }
  /// The rim's end, as the bitmap's rings count it.
  float Edge() const { return FCap.RimRadius() + 0.5f; }
  // Spends the whole gradient between the top and the centre, so the change of shade happens in
  // the upper half, whereas TopToBottom spreads it over the full height.
  TGradient UpperRim(const TGradientColors& colors) const { return {TLinear{FTop, FCentre}, colors}; }
  TGradient TopToBottom(const TShade& shade) const { return {TLinear{FTop, FBottom}, shade}; }

  void PaintRimDisc(const TGradient& face, const TGradient& rim) {
    FPen.FillRimDisc(FCentre, FaceRadius(), FCap.RimWidth, face, rim);
  }

  void AddLight(TRing ring, TColor color, float alpha, const TRingPattern& pattern) {
    const TPenModeScope additive = FPen.Additive();
    FPen.PatternRing(FCentre, ring, color, alpha, pattern);
  }

  void PaintShadow() {
    const float depth = CapShadowDepth(FFace, FCap);
    if (depth <= 0) return;
    const float radius = FCap.Radius - FLineWidth;
    // Traces the lower half of an ellipse: from one side down to the depth, up to the other side,
    // and back along a straight line through the centre. It must come before the style, whose
    // shapes go on top of it.
    FPen.BeginPath(FFace.At(0, radius));
    FPen.ArcTo({radius, depth}, vtClockwise, FFace.Above(-depth));
    FPen.ArcTo({radius, depth}, vtClockwise, FFace.At(0, -radius));
    FPen.ClosePath();
    FPen.FillPath(kShadowColor);
  }

  // Bumps

  TGradient SoftRim() const {
    return FFace.HasGear() ? UpperRim(TShade{FColor, 52, -12}) : SoftDome(FCentre, FCap.Radius, FColor).Rim;
  }

  void PaintSoftBump2() {
    PaintRimDisc({TRadial{FBottom, 2 * FCap.Radius, 4.0f / 3}, TShade{FColor, -28, 24, 0.25f}}, SoftRim());
  }

  void PaintSofterBump() {
    PaintRimDisc({TRadial{FTop, 2 * FCap.Radius, 2}, TShade{FColor, 12, -20, 0, {rpBump}}},
                 UpperRim(TShade{FColor, 48, -32}));
  }

  // Shapes in the gear

  void PaintGroove() {
    FPen.Ring(FCentre, {FCap.Radius + 0.5f - 1.5f * FLineWidth, FCap.Radius + 0.5f}, Black(), 0.5f);
  }

  void PaintGearBump(const TShade& rim) {
    const TGradient face{TRadial{FTop, 2 * FCap.Radius, 1.3f}, TShade{FColor, 24, -28, 0, {rpBump}}};
    FPen.FillRimDisc(FCentre, FaceRadius() + FLineWidth, FCap.RimWidth, face, UpperRim(rim));
  }

  void PaintGearHole() {
    // The rim runs from dark at the top to light at the bottom, the reverse of the rim in
    // PaintBevelled, which makes the disc look sunken.
    PaintRimDisc({TRadial{FFace.Above(FaceRadius()), 2 * FaceRadius(), 2}, TShade{FColor, -32, -8}},
                 TopToBottom({FColor, -44, 8}));
  }

  void PaintGearGlow() {
    {
      // The block ends additive mode before the groove is drawn, since adding black would leave no
      // mark.
      const TPenModeScope additive = FPen.Additive();
      FPen.FadeDisc(FCentre, FCap.Radius + 1 - 1.5f * FLineWidth, White(), 0.2f + 0.05f * FGlow, true);
    }
    PaintGroove();
  }

  void PaintGearGlass() {
    // The inset is 5% of the radius, kept between 1 and the line width: radius 40 with line width
    // 3 gives 2, and the extra pixel leaves the glass a radius of 37. The clamp needs a line width
    // of at least 1.
    const float radius = FCap.Radius - Rounded(std::clamp(0.05f * FCap.Radius, 1.0f, FLineWidth)) - 1;
    const TColor glass = Shade(32);
    const TColor lit = ColorBlend(FFace.FillColor, glass, 128);
    FPen.FillDisc(FCentre, radius,
                  TGradient{TRadial{FCentre, 0.9f * radius},
                            TTwoColors{ColorWithAlpha(lit, 0xA0), ColorWithAlpha(glass, 0xC0), 0, {rpBump}}});

    const float edge = radius + 0.5f;
    // The phase takes in the knob's angle, so the coloured light along the edge turns with the
    // value.
    AddLight({edge - 1.3f * FLineWidth, edge}, FFace.FillColor, 0.6f + 0.1f * FGlow,
             {.Count = 5, .Flags = {rfBump}, .Phase = kHalfTurn / 2 - FFace.Angle, .Shape = 0.3f});

    // The gleam ends 1.8 times this length above the centre, which is 0.9 of the edge, so the
    // ellipse stays inside the glass.
    const float gleam = edge / 2;
    const TGradient fading{TLinear{FFace.Above(1.5f * gleam), FFace.Above(0.3f * gleam)},
                           TTwoColors{White(0x30), White(0), 0.2f}};
    FPen.FillEllipse(FFace.Above(0.8f * gleam), {1.2f * gleam, gleam}, fading, vbOverlay);
  }

  // Bevels: a facet on the value's side, the darker the further it faces down

  TColor FacetColor() const {
    // Easing darkens a facet early as it turns downward. With a luma factor of 1, a shadiness of
    // 0.5 becomes 0.75 and the amount is 32 - 33 = -1; a shadiness of -0.5 is not eased and gives
    // 32 + 22 = 54.
    const float shadiness = FFace.Shadiness();
    const float eased = shadiness > 0 ? 1 - (1 - shadiness) * (1 - shadiness) : shadiness;
    return Shade(32 - Rounded(44 * LumaFactor(FColor) * eased));
  }

  TShade BevelShade(float from, float to) const {
    return {FColor, from * LumaFactor(FColor), to * LumaFactor(FColor), -0.5f};
  }

  /// The part of a circle that a chord cuts off.
  void TraceSegment(float radius, float from, float to) {
    FPen.BeginPath(FFace.At(from, radius));
    FPen.SweepTo(FCentre, radius, from, to);
    FPen.ClosePath();
  }

  void PaintBevelled() {
    PaintRimDisc(TopToBottom(BevelShade(8, -16)), TopToBottom(BevelShade(44, -32)));

    const float radius = FCap.Radius - FLineWidth;
    // A cap no wider than its line has no room for a facet, and the pointer keeps the range it was
    // measured with.
    if (radius <= 0) return;
    const float light = kHalfTurn / 2 - kHalfTurn * FFace.Tilt();
    const TColor facet = ColorWithAlpha(FacetColor(), 0x60);
    TraceSegment(radius, FFace.Angle - 1.25f, FFace.Angle + 1.25f);
    FPen.FillPath(TGradient{TLinear{FFace.At(light, FCap.Radius), FFace.At(light, -FCap.Radius)},
                            TTwoColors{facet, ColorBrighten(facet, -Round(96 * LumaFactor(FColor))), 0, {rpBump}}});
    // A chord that spans 1.25 radians to either side lies cos 1.25, about 0.32, of the radius from
    // the centre, so the pointer starts near the facet's straight edge.
    FCap.Pointer.Inner = 0.31f * radius;
  }

  void PaintBevelledBrisa() {
    PaintRimDisc(TopToBottom(BevelShade(12, -56)), TopToBottom(BevelShade(20, -43)));

    const float radius = FCap.Radius - FLineWidth;
    if (radius <= 0) return;
    const float luma = LumaFactor(FColor);
    const float plateau = 0.8f * radius;
    const TColor facet = FacetColor();
    FPen.BeginPath(FFace.At(FFace.Angle - 1, plateau));
    FPen.ArcTo({0.69f * radius, 0.69f * radius}, vtCounterClockwise, FFace.At(FFace.Angle + 1, plateau));
    FPen.ClosePath();
    FPen.FillPath(TGradient{TRadial{FFace.At(FFace.Angle, FCap.Radius), FCap.Radius, 1.5f},
                            TTwoColors{facet, ColorBrighten(facet, -Round(16 * luma)), 0, {rpBump}}});

    const TColor middle = Shade(-8 * luma);
    // Goes the long way round, about 4.28 radians from one corner of the facet to the other.
    // Without the full turn added, the end angle would be smaller than the start.
    TraceSegment(plateau, FFace.Angle + 1, FFace.Angle - 1 + 2 * kHalfTurn);
    FPen.FillPath(
        TGradient{TRadial{FCentre, plateau, 1.5f}, TTwoColors{middle, ColorBrighten(middle, Round(6 * luma))}});
    FCap.Pointer.Inner = 0.71f * radius;
  }

  // Metal

  /// The grooves that a lathe leaves: as fine as the lines, and no finer than the pixels.
  float GrooveFrequency() const { return std::min(1.6f / FLineWidth, 1.0f); }

  /// Paints the blank of a cap with a polished bezel, and answers the bezel, which the pointer keeps clear of.
  TRing PaintBezelBlank() {
    FPen.Ring(FCentre, {0, Edge()}, FColor);
    // The bezel is a whole number of pixels wide: line width 1.5 and radius 60 give max(3, 3.6) +
    // 0.5, rounded to 4. The pointer then ends half a pixel short of it.
    const float inner = Edge() - Rounded(std::max(2 * FLineWidth, 0.06f * FCap.Radius) + 0.5f);
    FCap.Pointer.Outer = inner - 0.5f;
    return {inner, Edge()};
  }

  void PaintGearChrome() {
    FPen.FillDisc(FCentre, FCap.RimRadius(), MetalDome(FCentre, FCap.Radius, FColor).Face);
    AddLight({0, Edge()}, White(), 0.5f + 0.15f * FGlow,
             {.Count = 2,
              .Flags = {rfSquare, rfFadeCenter, rfGrooves},
              .Phase = kHalfTurn / 7,
              .RadialFrequency = GrooveFrequency(),
              .RadialAmplitude = 0.15f + 0.15f * FGlow});
    const TPenModeScope additive = FPen.Additive();
    FPen.Ring(FCentre, {Edge() - 1.5f * FLineWidth, Edge() + 0.1f}, White(), 0.08f + 0.03f * FGlow);
  }

  /// `tint` colours its dark side.
  void PaintChrome(TColor tint) {
    PaintRimDisc({TRadial{FTop, 2 * FCap.Radius}, TTwoColors{Shade(20), ColorBrighten(tint, -32)}},
                 UpperRim(TTwoColors{Shade(56), ColorBrighten(tint, -12)}));
    AddLight({0, Edge()}, White(), BrushedHighlightAlpha(FGlow), BrushedHighlights(FGlow));
  }

  void PaintChrome2() {
    const TRing bezel = PaintBezelBlank();
    AddLight({0, bezel.Inner + FLineWidth}, White(), 0.2f + 0.04f * FGlow,
             {.Count = 3, .Flags = {rfLinear, rfBump}, .Shape = 0.2f - 0.2f * FGlow});
    AddLight(bezel, White(), 0.25f + 0.05f * FGlow, {.Count = 5, .Flags = {rfBump}, .Shape = 0.1f});
  }

  void PaintChrome3() {
    FPen.Ring(FCentre, {0, FCap.Outline.Inner + 0.5f}, Shade(-16));
    FPen.PatternRing(
        FCentre, {0, Edge() - 4 * FLineWidth / 3}, ColorBrighten(FFace.Knob.GearShadeB(), 34 + Round(16 * FGlow)), 1,
        {.Count = 2, .Flags = {rfBump, rfFadeCenter}, .Phase = kHalfTurn / 3 - 0.09f * FGlow, .Shape = -0.1f * FGlow});
    // The disc ends on this same circle, the half pixel being how the rings count, so the rim's
    // stroke covers its edge.
    FPen.TraceCircle(FCentre, FCap.Outline.Inner);
    FPen.StrokePath(FCap.RimWidth, UpperRim(TShade{FColor, 16, -28}));
  }

  void PaintChrome4() {
    const TDome dome = MetalDome(FCentre, FCap.Radius, FColor);
    PaintRimDisc(dome.Face, dome.Rim);
    AddLight({0, Edge()}, White(), 0.4f + 0.05f * FGlow,
             {.Count = 2,
              .Flags = {rfSquare, rfBump, rfFadeCenter, rfGrooves},
              .Phase = kHalfTurn / 4 - 0.09f * FGlow,
              .RadialFrequency = GrooveFrequency(),
              .RadialAmplitude = 0.2f,
              .Shape = -0.1f * FGlow});
  }

  void PaintChrome5() {
    const TRing bezel = PaintBezelBlank();
    FPen.PatternRing(FCentre, {0, bezel.Inner + FLineWidth}, Shade(48), 1,
                     {.Count = 2, .Flags = {rfBump, rfAxes}, .Shape = 0.4f * FGlow});
    FPen.PatternRing(FCentre, bezel, Shade(96 + 32 * FGlow), 0.7f,
                     {.Count = 6, .Flags = {rfLinear, rfBump}, .Shape = 0.3f});
  }

  // Lit in the fill's colour

  void PaintColorRing() {
    FPen.Ring(FCentre, {0, Edge() - 0.5f}, Shade(-48));
    FPen.PatternRing(FCentre, {0, Edge()}, ColorBlend(FFace.FillColor, FColor, Round(64 * FGlow)), 1,
                     {.Count = 2, .Flags = {rfBump, rfFadeCenter}, .Phase = kHalfTurn / 3});
    // The coloured ring thickens with the glow and pushes the pointer inward: with line width 1.5
    // it is 2 pixels wide at glow 0 and 3.5 at glow 1, so the pointer ends 4 and then 5.5 pixels
    // inside the edge.
    const float inner = Edge() - FLineWidth * (FGlow + 4.0f / 3);
    FPen.Ring(FCentre, {inner, Edge()}, ColorBlend(FFace.FillColor, FColor, 64 + Round(96 * FGlow)));
    FCap.Pointer.Outer = inner - 0.5f - FLineWidth;
  }

  void PaintLEDRing() {
    // Two thirds at glow 0 and full at glow 1, so the ring stays lit at rest.
    const float brightness = (FGlow + 2) / 3;
    FPen.Ring(FCentre, {0, Edge()}, FColor);
    AddLight({0, Edge() - FLineWidth}, FFace.FillColor, 0.9f * brightness,
             {.Count = 3, .Flags = {rfSquare, rfFadeCenter}});
    AddLight({Edge() - 2 * FLineWidth, Edge()}, FFace.FillColor, brightness,
             {.Count = 5, .Flags = {}, .Phase = 2.1f * kHalfTurn - FFace.Angle});
  }

  TVectorPen& FPen;
  const TKnobFace& FFace;
  TKnobCap& FCap;
  const TPointF FCentre;
  const TPointF FTop;
  const TPointF FBottom;
  const TColor FColor;
  const float FGlow;
  const float FLineWidth;
};

}  // namespace

TKnobCap MeasureCap(const TKnobFace& face, const TKnobGear& gear) {
  const float radius = gear.CapRadius;
  // Thin lines still get a rim of 1.4 pixels. With radius 20, line width 2 and a gear, the rim is
  // 1.8 and the outline runs from about 17.06 to 20.79.
  const float rimWidth = std::max(0.9f * face.LineWidth, 1.4f);
  const TRing outline{radius - face.LineWidth - rimWidth / 2 - 1.0f / 24,
                      radius + (face.HasGear() ? 19.0f : 11.0f) / 24};
  return {.Radius = radius, .RimWidth = rimWidth, .Outline = outline, .Pointer = {0, outline.Inner}};
}

float CapShadowDepth(const TKnobFace& face, const TKnobCap& cap) {
  const float size = face.Knob.CapShadowSize();
  if (size <= 0 || kMouldedCaps.Has(face.Knob.CapStyle())) return 0;
  // Measured from the centre, not from the cap's edge: radius 20, line width 2 and size 0.5 give
  // 18 * 1.5 = 27, so the shadow shows 7 pixels below the cap.
  return std::max(cap.Radius - face.LineWidth, 0.0f) * (1 + size);
}

void PaintCap(TVectorPen& pen, const TKnobFace& face, TKnobCap& cap) {
  // With nothing to paint, the cap keeps the pointer range from MeasureCap.
  if (cap.Radius > 0) TCapPainter(pen, face, cap).Paint();
}

}  // namespace evo
