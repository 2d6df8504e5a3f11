// The mark that shows the value, on the cap or on the gear around it.

#include <algorithm>

#include "controls/CommonQuickControls/KnobPainting/KnobFace.h"

namespace evo {
namespace {

/// A line's round ends stay within its length.
constexpr TEndTrims kTrimBothEnds{255, 255};
constexpr TEndTrims kTrimOuterEnd{0, 255};

struct TDot {
  float Distance = 0;
  float Radius = 0;
  float HaloRadius = 0;
};

/// Measured from the centre, also where the cap lets the span begin further out: so a cap that keeps its middle for
/// itself draws its dot further in, and a smaller one.
///
/// Except on `VWC_BevelledBrisa`, whose span is the narrow band of its facet near the rim: from the centre, its dot
/// would lie within a pixel of the centre on a knob of 36 px, and beyond it, on the side away from the value, below
/// about 32 px. There the dot is measured from where the span begins, and stays on the facet.
TDot DotOnCap(const TKnobFace& face, TPointerSpan span) {
  const float length = span.Length();
  const float radius = std::clamp(length / 16, face.LineWidth, 3 * face.LineWidth);
  const float base = face.Knob.CapStyle() == VWC_BevelledBrisa ? span.Inner : 0;
  return {base + 0.975f * length - 1.5f * face.LineWidth - radius, radius, 4 * radius + 0.5f};
}

TDot DotOnGear(const TKnobFace& face, float inner, float length) {
  const float radius = std::clamp(0.2f * length, face.LineWidth, 1.5f * face.LineWidth);
  return {inner + (face.Knob.GearStyle() == VWG_Smooth ? 0.6f : 0.5f) * length, radius, 4 * (radius + 0.5f)};
}

bool IsOnGear(const TKnobFace& face) { return face.HasGear() && !face.Knob.VectorOptions().Has(vwPointerOnCap); }

TPointerSpan SpanOnGear(const TKnobFace& face, const TKnobGear& gear) {
  return {gear.CapRadius - face.LineWidth / 2, gear.PointerRadius};
}

class TPointerPainter {
 public:
  TPointerPainter(TVectorPen& pen, const TKnobFace& face, TPointerSpan span)
      : FPen(pen), FFace(face), FInner(span.Inner), FLength(span.Length()), FLineWidth(face.LineWidth) {}

  void PaintOnCap() {
    const TColor capColor = OpaqueColor(FFace.Knob.CapColor());
    const float halfWidth = std::clamp(0.1f * FLength, 5 * FLineWidth / 6, 7 * FLineWidth / 6);
    switch (FFace.Knob.PointerStyle()) {
      case VWP_None: return;
      case VWP_Dot:
      case VWP_GlowDot: return PaintDot(DotOnCap(FFace, {FInner, Along(1)}));
      case VWP_ShortLine: return PaintLine(1.0f / 3, 23.0f / 24, halfWidth, kTrimBothEnds);
      case VWP_LongLine: return PaintLine(0, 1, halfWidth, kTrimBothEnds);
      case VWP_LongestLine: return PaintLine(0, 1, halfWidth, kTrimOuterEnd);
      case VWP_BevelledLine:
        return PaintShadedLine(FInner, Along(1) - 2.5f * FLineWidth, 2 * halfWidth, {capColor, -64, 4, 1});
      case VWP_Hole: return PaintHole(FInner + 0.925f * std::max(FLength - HoleRadius(), 0.0f), capColor);
      case VWP_LongLineBrisa: return PaintBrisaLine();
    }
  }

  void PaintOnGear() {
    switch (FFace.Knob.PointerStyle()) {
      case VWP_Dot:
      case VWP_GlowDot: return PaintDot(DotOnGear(FFace, FInner, FLength));
      case VWP_ShortLine: return PaintLine(0.35f, 0.75f, FLineWidth, kTrimBothEnds);
      case VWP_LongLine: return PaintLine(0, 1, FLineWidth, kTrimBothEnds);
      case VWP_LongLineBrisa: return PaintLine(0, 1, 3 * FLineWidth, kTrimBothEnds);
      case VWP_Hole: return PaintHole(Along(0.5f), FFace.CapColor);
      default: return;
    }
  }

 private:
  /// The distance from the centre, at a fraction of the span.
  float Along(float fraction) const { return FInner + fraction * FLength; }
  TPointF At(float distance) const { return FFace.At(FFace.Angle, distance); }
  float Alpha() const { return FFace.Knob.ShowsEnabledLook() ? 1 : 1.0f / 3; }
  float HoleRadius() const { return 0.14f * FLength * std::exp2(FFace.Glow / 2); }

  void PaintDot(const TDot& dot) {
    const auto [distance, radius, haloRadius] = dot;
    if (FFace.Knob.PointerStyle() == VWP_GlowDot && FFace.Knob.ShowsEnabledLook()) {
      const TPenModeScope additive = FPen.Additive();
      FPen.GlowDisc(At(distance), haloRadius, FFace.FillColor, 0.5f, 16);
    }
    FPen.Ring(At(distance), {0, radius + 0.5f}, FFace.FillColor, Alpha());
  }

  void PaintLine(float fromFraction, float toFraction, float halfWidth, TEndTrims trims) {
    const TColor color =
        FFace.Knob.VectorOptions().Has(vwPointerWithGearColor) ? FFace.Knob.GearColor() : FFace.FillColor;
    FPen.ThickLine(At(Along(fromFraction)), At(Along(toFraction)), halfWidth + 0.5f, color, trims, Alpha());
  }

  void PaintShadedLine(float from, float to, float width, const TShade& shade) {
    FPen.StrokeLine(At(from), At(to), width, vcSquare, TGradient{TLinear{At(from), At(to)}, shade});
  }

  // A stripe that comes over the edge of a bevel: lit where it starts, and falling into shade at the rim.
  void PaintBrisaLine() {
    const TColor color = OpaqueColor(FFace.Knob.FillColor());
    const float width = float(FFace.Knob.Width()) / 19;
    const float outer = Along(1);
    PaintShadedLine(0.5f * FInner, 0.6f * FInner, width, {color, 64, 128, 1});
    FPen.StrokeLine(At(0.6f * FInner), At(0.85f * outer), width, vcSquare, ColorBrighten(color, 16));
    PaintShadedLine(0.85f * outer, 0.95f * outer, width, {color, 4, -22, 1});
  }

  void PaintHole(float distance, TColor color) {
    const float radius = HoleRadius();
    const TRadial fromBelow{At(distance) + TPointF{0, radius / 3}, 4 * radius / 3};
    FPen.FillDisc(At(distance), radius, TGradient{fromBelow, TShade{color, 16, -32, 0, {rpBump}}});
  }

  TVectorPen& FPen;
  const TKnobFace& FFace;
  const float FInner;
  const float FLength;
  const float FLineWidth;
};

}  // namespace

// No cap lets its pointer reach further than a line's width beyond its own radius.
float PointerHaloReach(const TKnobFace& face, const TKnobGear& gear) {
  if (face.Knob.PointerStyle() != VWP_GlowDot) return 0;
  const TPointerSpan span = IsOnGear(face) ? SpanOnGear(face, gear) : TPointerSpan{0, gear.CapRadius + face.LineWidth};
  const TDot dot = IsOnGear(face) ? DotOnGear(face, span.Inner, span.Length()) : DotOnCap(face, span);
  return dot.Distance + dot.HaloRadius;
}

void PaintPointer(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear, const TKnobCap& cap) {
  if (IsOnGear(face)) {
    if (gear.BodyRadius <= 0) return;
    TPointerPainter(pen, face, SpanOnGear(face, gear)).PaintOnGear();
  } else if (cap.Pointer.Outer > 0) {
    TPointerPainter(pen, face, cap.Pointer).PaintOnCap();
  }
}

}  // namespace evo
