/*
 * Paints one of several one-colour decorations, chosen by the style, with all thicknesses and
 * radii counted in line widths so that they scale. `SetStyle` keeps the transparency in step with
 * what `Paint` covers.
 */
#include "controls/VectorBevel.h"

#include <algorithm>

#include "graphics/DIBmp.h"
#include "support/ColorTools.h"
#include "toolkit/ControlTools.h"

namespace evo {
namespace {

constexpr int kGradientDrop = -16;

/// A line in one row, and half an ellipse of light that spreads from it over the other rows.
void PaintShadowSplit(TDIB& dib, const TRect& rect, int lineRow, TPixel color) {
  constexpr float kStrength = 1.0f / 3;
  constexpr float kLineFalloff = 1;
  constexpr float kBodyFalloff = 5;
  // At least 1, since the height is divided by it. A rectangle of 100 by 20 gives a radius of 50
  // and a ratio of 0.4, so the ellipse reaches over all 20 rows.
  const float radius = std::max(1.0f, float(rect.Width()) / 2);
  const auto glowInRows = [&](int top, int bottom, float falloff) {
    if (const TClipScope clip{dib, {rect.Left, top, rect.Right, bottom}})
      dib.GlowEllipseAA(float(rect.Left) + radius, float(lineRow), radius, float(rect.Height()) / radius, color,
                        kStrength, falloff);
  };
  // The same ellipse three times, each clipped to its own rows, because the line fades differently
  // from the body. With the line at the top or bottom edge, one of the outer parts has no rows.
  glowInRows(rect.Top, lineRow, kBodyFalloff);
  glowInRows(lineRow, lineRow + 1, kLineFalloff);
  glowInRows(lineRow + 1, rect.Bottom, kBodyFalloff);
}

}  // namespace

TVectorBevel::TVectorBevel(TComponent* owner) : TQuickGraphicControl(owner) {
  SetTransparent(true);
  SetNoFlicker(true);
  SetSolid(false);
}

void TVectorBevel::SetStyle(TVectorBevelStyle style) {
  if (std::exchange(FStyle, style) == style) return;
  // Every other style leaves some pixels uncovered or blended, so what lies below must be painted
  // too.
  SetTransparent(style != VB_Plain);
  Invalidate();
}

void TVectorBevel::Paint() {
  const TRect rect = GetLocalRect(this);
  if (!DIB() || rect.IsEmpty()) return;
  TDIB& dib = *DIB();
  const TPixel color = ColorToPixel(Color());
  const int line = Metrics().LineWidth;
  const int panelRadius = 4 * line;
  switch (FStyle) {
    case VB_Single: break;
    case VB_OpaqueSingle: dib.FrameRect(rect, color, kFullAlpha, line); break;
    case VB_OpaqueDouble: dib.FrameRect(rect, color, kFullAlpha, 2 * line); break;
    case VB_OpaqueSingleRounded: dib.FrameRoundRect(rect, 3 * line, line, color); break;
    case VB_OpaqueDoubleRounded: dib.FrameRoundRect(rect, 5 * line, 3 * line, color); break;
    case VB_ShadowSplit_Up: PaintShadowSplit(dib, rect, rect.Bottom - 1, color); break;
    case VB_ShadowSplit_Down: PaintShadowSplit(dib, rect, rect.Top, color); break;
    case VB_Plain: dib.FillRect(rect, color); break;
    case VB_PlainRounded: dib.FillRoundRect(rect, panelRadius, color); break;
    case VB_PlainRoundedTop: dib.FillRoundRect(rect, panelRadius, color, kFullAlpha, {coTopLeft, coTopRight}); break;
    case VB_PlainRoundedBottom:
      dib.FillRoundRect(rect, panelRadius, color, kFullAlpha, {coBottomLeft, coBottomRight});
      break;
    case VB_PlainRoundedGradient:
      dib.GradientRoundRect(rect, panelRadius, color, ColorBrighten(color, kGradientDrop));
      break;
  }
}

}  // namespace evo
