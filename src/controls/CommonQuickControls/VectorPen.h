// What knobs and sliders draw with: the bitmap's vector renderer and its antialiased shapes behind one set of
// conventions. Points are the renderer's, with a pixel's centre at a half; so are colours. Angles are the knob's, and
// grow counter-clockwise from the right.

#pragma once

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <variant>

#include "classlib/Rounding.h"
#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "support/ColorTools.h"

namespace evo {

inline constexpr float kHalfTurn = std::numbers::pi_v<float>;

constexpr TColor Black(int alpha = 0xFF) { return ColorWithAlpha(0, alpha); }
constexpr TColor White(int alpha = 0xFF) { return ColorWithAlpha(0xFFFFFF, alpha); }
inline constexpr TColor kShadowColor = Black(0x48);

/// `ColorBrightness`, for shading that goes on in reals.
constexpr float Brightness(TColor color) { return float(ColorBrightness(color)); }

/// `Round`, for geometry that goes on in reals.
inline float Rounded(float value) { return float(Round(value)); }
inline TPointF Polar(TPointF centre, float angle, float radius) {
  return {centre.X + radius * std::cos(angle), centre.Y - radius * std::sin(angle)};
}

// Where a gradient lies

struct TLinear {
  TPointF From;
  TPointF To;
};

struct TRadial {
  TPointF Centre;
  float Radius = 0;
  /// The horizontal radius over the vertical one.
  float Aspect = 1;
};

using TGradientShape = std::variant<TLinear, TRadial>;

constexpr TLinear Downward(float top, float bottom) { return {{0, top}, {0, bottom}}; }

// The colours that it runs through

/// One colour, brightened by `From` at the start and by `To` at the end.
struct TShade {
  TColor Color = 0;
  float From = 0;
  float To = 0;
  float Curve = 0;
  TRampFlags Flags{};
};

struct TTwoColors {
  TColor From = 0;
  TColor To = 0;
  float Curve = 0;
  TRampFlags Flags{};
};

struct TThreeColors {
  TColor From = 0;
  TColor Middle = 0;
  TColor To = 0;
  float FirstCurve = 0;
  float SecondCurve = 0;
  TRampFlags Flags{};
};

using TGradientColors = std::variant<TShade, TTwoColors, TThreeColors>;

struct TGradient {
  TGradientShape Shape;
  TGradientColors Colors;
};

using TPaint = std::variant<TColor, TGradient>;

/// Between two radii, as the bitmap's rings count them; with an inner one of 0, a disc.
struct TRing {
  float Inner = 0;
  float Outer = 0;
};

/// Many controls share a bitmap's renderer. A pen relies on nothing that was left there, and leaves nothing but paints.
class TVectorPen {
 public:
  explicit TVectorPen(TDIB& dib);
  TVectorPen(const TVectorPen&) = delete;
  TVectorPen& operator=(const TVectorPen&) = delete;
  ~TVectorPen() { FRenderer.ResetLineStyle(); }

  TDIB& DIB() const { return FDIB; }

  // The path

  void BeginPath(TPointF start);
  void LineTo(TPointF end) { FRenderer.LineTo(end.X, end.Y); }
  void CurveTo(TPointF control, TPointF end) { FRenderer.CurveTo3(control.X, control.Y, end.X, end.Y); }
  void CurveTo(TPointF first, TPointF second, TPointF end);
  /// The shorter way.
  void ArcTo(TPointF radii, TVectorDirection direction, TPointF end);
  /// Around a centre, by up to a full turn either way. The path must have come to the angle `from`.
  void SweepTo(TPointF centre, float radius, float from, float to);
  void ClosePath() { FRenderer.ClosePath(); }

  /// Each of these begins a path, and makes it a closed figure.
  void TracePolygon(std::initializer_list<TPointF> corners);
  void TraceCircle(TPointF centre, float radius);
  /// A sweep of a full turn or more is the circle.
  void TracePie(TPointF centre, float radius, float from, float to);
  /// Cuts a circle out of a figure that runs counter-clockwise, as `TraceCircle` does.
  void AddHole(TPointF centre, float radius);

  void FillPath(const TPaint& paint);
  void StrokePath(float width, const TPaint& paint);
  /// A band along the path's edge, from `outside` beyond it and `depth` deep.
  void OutlinePath(float outside, float depth, const TPaint& paint);

  // Shapes of the renderer

  /// A rectangle that is inside out draws nothing.
  void FillRect(const TRectF& rect, const TPaint& paint, TVectorBlendMode mode = vbNormal);
  void FillRoundRect(const TRectF& rect, float radius, const TPaint& paint);
  void FillEllipse(TPointF centre, TPointF radii, const TPaint& paint, TVectorBlendMode mode = vbNormal);
  void FillDisc(TPointF centre, float radius, const TPaint& paint) { FillEllipse(centre, {radius, radius}, paint); }
  void FillRimDisc(TPointF centre, float radius, float rimWidth, const TPaint& disc, const TPaint& rim);
  void StrokeLine(TPointF from, TPointF to, float width, TVectorLineCap cap, const TPaint& paint);
  void StrokeArc(TPointF centre, TPointF radii, float from, float to, float width, const TPaint& paint);

  // Shapes of the bitmap. They ignore the renderer's transform, and the alpha of their colour.

  void Ring(TPointF centre, TRing ring, TColor color, float alpha = 1);
  void PatternRing(TPointF centre, TRing ring, TColor color, float alpha, const TRingPattern& pattern);
  /// Clear in the middle and full at the rim.
  void FadeDisc(TPointF centre, float radius, TColor color, float alpha, bool hard);
  void GlowDisc(TPointF centre, float radius, TColor color, float alpha, float falloff);
  void ThickLine(TPointF from, TPointF to, float halfWidth, TColor color, TEndTrims trims = {}, float alpha = 1);
  /// While the scope lasts, the bitmap's shapes add their light.
  TPenModeScope Additive() { return {FDIB, pmAdd}; }

 private:
  void SetPaint(TVectorPaint which, const TPaint& paint);

  TDIB& FDIB;
  TVectorRenderer& FRenderer;
};

/// Takes back whatever transform is given to a bitmap's renderer within a scope.
class [[nodiscard]] TVectorTransformScope {
 public:
  explicit TVectorTransformScope(TDIB& dib) : FDIB(dib) {}
  TVectorTransformScope(const TVectorTransformScope&) = delete;
  TVectorTransformScope& operator=(const TVectorTransformScope&) = delete;
  ~TVectorTransformScope() { FDIB.ResetVectorTransform(); }

 private:
  TDIB& FDIB;
};

// The materials that a knob's cap and a slider's round handle share

/// A round face that is lit from above, with a bright edge along its upper rim.
struct TDome {
  TGradient Face;
  TGradient Rim;
};

TDome SoftDome(TPointF centre, float radius, TColor color);
TDome MetalDome(TPointF centre, float radius, TColor color);

/// The two opposite highlights of brushed metal, which narrow with the glow.
inline TRingPattern BrushedHighlights(float glow) {
  return {.Count = 2, .Flags = {rfSquare, rfFadeCenter}, .Shape = -0.2f * glow};
}
inline float BrushedHighlightAlpha(float glow) { return 0.25f + 0.05f * glow; }

}  // namespace evo
