// The arrow of buttons, scrollers and panels.

#include <cmath>

#include "classlib/Rounding.h"
#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "support/ColorTools.h"

namespace evo {
namespace {

/// How far beside the tip the control points of the sides lie, in half widths. It blunts the tip a little.
constexpr float kTipSpread = 0.12f;

/// Along the arrow, from its centre.
struct TArrowSpan {
  float Base;
  float Length;
};

TArrowSpan MeasureArrow(float size, bool subPixel) {
  if (subPixel) return {size / -4, size / 2};
  const int length = Round(size + 1) / 2;
  return {-0.5f - float((length - 1) / 2), float(length)};
}

}  // namespace

void TDIB::DrawArrow(float x, float y, float size, float aspect, float indent, float angle, TPixel color,
                     TArrowFlags flags) {
  const auto [base, length] = MeasureArrow(size, flags.Has(arSubPixel));
  const float halfWidth = length * aspect;
  const TPointF center{x + 0.5f, y + 0.5f};
  const TPointF along{std::cos(angle), -std::sin(angle)};
  const TPointF across{-along.Y, along.X};
  const TPointF baseMiddle = center + along * base;
  const TPointF tip = baseMiddle + along * length;
  const TPointF firstCorner = baseMiddle + across * halfWidth;

  TVectorRenderer& renderer = GetVectorRenderer();
  const auto addSide = [&](TPointF control, TPointF end) {
    renderer.CurveTo4(control.X, control.Y, control.X, control.Y, end.X, end.Y);
  };
  renderer.BeginPath();
  renderer.MoveTo(firstCorner.X, firstCorner.Y);
  addSide(tip + across * (halfWidth * kTipSpread), tip);
  addSide(tip - across * (halfWidth * kTipSpread), baseMiddle - across * halfWidth);

  if (flags.Has(arOutline)) {
    renderer.SetLineWidth(indent);
    if (!flags.Has(arKeepPaint)) renderer.SetLineColor(SwapRedBlue(color));
    renderer.DrawPath(vdOutline);
    return;
  }
  if (indent != 0) {
    const TPointF notch = baseMiddle + along * (length * indent);
    renderer.CurveTo3(notch.X, notch.Y, firstCorner.X, firstCorner.Y);
  }
  renderer.ClosePath();
  // The draw mode is left as it is: a join shapes only outlines.
  if (!flags.Has(arKeepPaint)) renderer.SetFillColor(SwapRedBlue(color));
  renderer.DrawPath(vdFill);
  renderer.SetDrawMode(vjRound);
}

}  // namespace evo
