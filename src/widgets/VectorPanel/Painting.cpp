// The panel's background, frame and caption.

#include <numbers>

#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "services/include/VectorRenderer.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "widgets/VectorPanel.h"

namespace evo {
namespace {

// Paints the panel from back to front: background, border and focus ring, caption tab with its
// text, and the collapse arrow. Paint chooses the steps and stops after the background when the
// clip lies wholly below the caption. The fill and caption colours come ready from UpdateColors,
// while FFocusFade and FCollapseFade, moved by animation ticks, decide how far the ring shows, the
// tab widens and the arrow turns.
constexpr int kCaptionTextAlpha = 272;
/// The part of the tab's slope that is rounded off at its foot.
constexpr float kTabRounding = 0.25f;

/// The renderer wants the colour itself, and its alpha beside it.
TVectorColor Unpremultiplied(TColor color) {
  // Alpha 0 has no colour to recover and would divide by zero. The factor counts in 256ths: alpha
  // 128 gives 65280 / 128 = 510, which nearly doubles the channels.
  const int alpha = ColorAlpha(color);
  return alpha == 0 ? 0 : ColorFactorRGB(color, 255 * 256 / alpha);
}

}  // namespace

void TCustomVectorPanel::Paint() {
  TDIB* const dib = DIB();
  if (!dib || GetLocalRect(this).IsEmpty()) return;
  PaintBackground(*dib);
  // A clip wholly inside the area below the caption cannot touch the border, the ring or the
  // caption, so the background was all it needed.
  if (!HasFrameStyle() || dib->RectCoversClip(BelowCaption())) return;

  const float focus = FStyle == psSoberFocus ? FFocusFade : 0;
  const TColor frameColor = FrameColor(focus);
  PaintFrame(*dib, frameColor, focus);
  if (FCaptionRect.IsEmpty()) return;
  if (const TClipScope clip{*dib, FCaptionRect}) {
    if (FBorderStyle != bsNone) PaintCaptionTab(*dib, frameColor);
    PaintCaptionText(*dib);
  }
  if (FScrollOptions.Has(sbCollapsible)) PaintCollapseArrow(*dib);
}

void TCustomVectorPanel::PaintBackground(TDIB& dib) const {
  // With sbParentAlphaAlt, UpdateColors works the panel's alpha into the colours, so applying it
  // here as well would count it twice.
  const int alpha = FScrollOptions.Has(sbParentAlphaAlt) ? kFullAlpha : Alpha();
  if (alpha <= 0) return;
  if (FGradColor == clNone) return dib.FillRect(GetLocalRect(this), BackColor(), alpha);
  dib.GradientRect(GetLocalRect(this), BackColor(), SwapRedBlue(FGradBackColor), alpha);
}

/// Darker than both its sides, and less so as the focus ring takes over.
TColor TCustomVectorPanel::FrameColor(float focus) const {
  constexpr float kParentDarken = 50;
  // At full focus ownShare is a third and otherShare is -1; at half focus they are two thirds and
  // 0, so the second amount changes sign halfway through the fade.
  const float ownShare = 1 - focus * 2 / 3;
  const float otherShare = 1 - focus * 2;
  const TColor parent = ColorToRGB(GetParentBackColor(this));
  const float darken = float(FBorderDarken);
  if (FBorderStyle == bsOpaqueSingle)
    return ColorDarkenToLuma(parent, FBackColor, Round(kParentDarken * ownShare), Round(darken * otherShare));
  return ColorDarkenToLuma(FBackColor, parent, Round(darken * ownShare), Round(kParentDarken * otherShare));
}

void TCustomVectorPanel::PaintFrame(TDIB& dib, TColor color, float focus) const {
  const int line = Metrics().ThinLineWidth;
  const TRect frame = RectInflated(GetLocalRect(this), line);
  if (BorderStyleWidths[FBorderStyle] == 2)
    dib.FrameRoundRect(RectInflated(frame, line), 2 * line, line, ColorToPixel(color), 64);
  if (FBorderStyle != bsNone) dib.FrameRect(frame, ColorToPixel(color), kFullAlpha, line);

  const int ringAlpha = Round(focus * kFullAlpha);
  const int ring = FOutsideWidth - line;
  if (ringAlpha > 0)
    dib.FrameRoundRect(GetRect_Outside(), ring + Metrics().LineWidth, ring, ColorToPixel(FFocusColor), ringAlpha);
}

void TCustomVectorPanel::PaintCaptionTab(TDIB& dib, TColor outlineColor) const {
  const float line = Metrics().ThinLineWidthF;
  const TRectF tab = RectInflated(ToRectF(FCaptionRect), -line);
  // Drawn out over the frame, the corner lets the two lines that meet there fade away.
  const float opening = FScrollOptions.Has(sbSolidBorder) ? 0 : 5 * line;

  TVectorRenderer& renderer = dib.GetVectorRenderer();
  renderer.BeginPath();
  renderer.MoveTo(tab.Left - opening, tab.Top - opening);
  renderer.LineTo(tab.Right, tab.Top);
  if (FScrollOptions.Has(sbFullCaption)) {
    renderer.LineTo(tab.Right, tab.Bottom);
  } else {
    // While CaptionSpread is 0, a tab 20 high has a slant of 10: the side runs straight to a point
    // 7.5 left of the right edge and 15 down, then curves to end 5 left of the foot. At a spread
    // of 1, slant and rounding are both 0, which leaves a square corner.
    const float slant = tab.Height() / 2 * (1 - CaptionSpread());
    const float rounding = kTabRounding * (1 - CaptionSpread());
    const float foot = tab.Right - slant;
    renderer.LineTo(tab.Right - slant * (1 - rounding), tab.Top + tab.Height() * (1 - rounding));
    renderer.CurveTo4(foot, tab.Bottom, foot, tab.Bottom, foot - tab.Height() * rounding, tab.Bottom);
  }
  renderer.LineTo(tab.Left, tab.Bottom);
  renderer.ClosePath();

  renderer.SetLineColor(outlineColor);
  renderer.SetStrokeBand(line, line + kSeamOverlap);
  renderer.DrawPath(vdOutline);
  renderer.SetFillColor(Unpremultiplied(FCaptionColor));
  renderer.SetBlendMode(ColorAlpha(FCaptionColor) == 0xFF ? vbNormal : vbReplace);
  renderer.DrawPath(vdFill);
  renderer.SetBlendMode(vbNormal);
}

void TCustomVectorPanel::PaintCaptionText(TDIB& dib) const {
  TRectF place = RectInflated(ToRectF(FCaptionRect), -Metrics().ThinLineWidthF);
  place.Left += float(FTextLeft);
  const std::wstring text = Caption() + std::wstring(size_t(Round(3 * FCollapseFade)), L'.');
  dib.DrawTextF(QuickFont(), text, ToRectD(place), kCaptionFlags, QuickFont().GetPixelColor(), kCaptionTextAlpha);
}

/// A chevron that points up, and turns over as the panel collapses.
void TCustomVectorPanel::PaintCollapseArrow(TDIB& dib) const {
  const int middle = (FCaptionRect.Top + FCaptionRect.Bottom) / 2;
  const float lineWidth = Metrics().ThinLineWidthF * (FCollapseFade + 4) / 3;
  // Alpha runs from 80 when open to 255 when closed, while the line grows from 4/3 to 5/3 of a
  // thin line and the angle turns by half a circle, from pi/2 to 3pi/2.
  const TPixel color = ColorWithAlpha(QuickFont().GetPixelColor(), Round(FCollapseFade * 175) + 80);
  dib.DrawArrow(float(Width() - middle), float(middle), 0.9f * float(middle), 1, lineWidth,
                (FCollapseFade + 0.5f) * std::numbers::pi_v<float>, color, {arOutline});
}

}  // namespace evo
