// TVectorForm: its colours, its background and its frame.

#include <algorithm>

#include "classlib/Colors.h"
#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "toolkit/Forms/VectorForm.h"

namespace evo {
namespace {

/// Over glass: the opacity of an active form, and how much less an inactive one has.
constexpr int kGlassAlpha = 250;
constexpr int kGlassAlphaSpread = 8;

constexpr TPixel kTopHighlight = 0x0C0C0C;
/// How many colour steps the frame of a white form is darker than the form; of others, in proportion to their luma.
constexpr int kFrameDarkening = 76;
/// By how much of itself the grip grows while it is dragged.
constexpr float kGripGrowth = 0.5f;

constexpr uint32_t kOpaque = 0xFF000000;

/// The hue of `color`, light and vivid.
TColor LightOf(TColor color, float lightness, float minSaturation) {
  float hue, ownLightness, saturation;
  ColorToHLS(ColorToRGB(color), hue, ownLightness, saturation);
  return HLSToColor(hue, lightness, std::max(saturation, minSaturation)) | kOpaque;
}

void AddPolygon(TVectorRenderer& renderer, std::initializer_list<TPointF> corners) {
  renderer.MoveTo(corners.begin()->X, corners.begin()->Y);
  for (const TPointF& corner : std::span(corners).subspan(1)) renderer.LineTo(corner.X, corner.Y);
  renderer.ClosePath();
}

void AddRing(TVectorRenderer& renderer, const TRectF& outer, const TRectF& hole) {
  AddPolygon(
      renderer,
      {{outer.Left, outer.Top}, {outer.Right, outer.Top}, {outer.Right, outer.Bottom}, {outer.Left, outer.Bottom}});
  AddPolygon(renderer,
             {{hole.Left, hole.Top}, {hole.Left, hole.Bottom}, {hole.Right, hole.Bottom}, {hole.Right, hole.Top}});
}

void AddGrip(TVectorRenderer& renderer, const TRectF& inner, float size) {
  AddPolygon(renderer,
             {{inner.Right, inner.Bottom}, {inner.Right - size, inner.Bottom}, {inner.Right, inner.Bottom - size}});
}

}  // namespace

TColor TVectorForm::GetBackColor() const {
  return ColorBrighten(ColorToRGB(Color()), Round((1 - FFocusFade) * float(FInactiveBrighten)));
}

TFrameColor TVectorForm::GetFocusFrameColor() const {
  return {GetBackColor(), GlassExtended() ? kGlassAlpha - Round((1 - FFocusFade) * kGlassAlphaSpread) : kFullAlpha};
}

TPixel TVectorForm::HighlightColor() const { return ColorToPixel(LightOf(Color(), 0.7f, 0.9f)); }

TColor TVectorForm::ShowBandColor() const { return LightOf(Color(), 0.8f, 0.8f); }

void TVectorForm::Paint() {
  if (!DIB()) return;
  TDIB& dib = *DIB();
  const bool framed = NCBorder().Top != 0 || !Options().Has(wpNoMaximizedBorder);
  TRect inner = ClientRect();
  if (framed) RectInflateBy(inner, -Metrics().ThinLineWidth);

  const TFrameColor background = GetFocusFrameColor();
  dib.FillRect(inner, ColorScale(ColorToPixel(background.Color), background.Alpha));
  if (framed && FStyle == fsSober && (NCBorder().Top != 0 || Parent())) PaintTopHighlight(dib, inner);
  // The grip lies inside the frame line, so a clip in its corner paints the frame too.
  if (framed && !dib.RectCoversClip(RectShrunk(inner, {0, 0, NCBorder().Right, NCBorder().Bottom}))) {
    PaintFrame(dib, inner);
  }
  OnPaint(this);
}

void TVectorForm::PaintTopHighlight(TDIB& dib, const TRect& inner) const {
  const TClipScope clip(dib, {inner.Left, inner.Top, inner.Right, inner.Top + Metrics().ThinLineWidth});
  if (!clip) return;
  const TPenModeScope adding(dib, pmAdd);
  const auto width = float(inner.Width());
  dib.GlowEllipseAA(ToRectF(inner).Center().X, float(inner.Top), width, float(Metrics().LineWidth) / width,
                    kTopHighlight, 1, 1);
}

void TVectorForm::PaintFrame(TDIB& dib, const TRect& inner) const {
  const int lineWidth = Metrics().ThinLineWidth;
  const TPixel dark = ColorBrightenByLuma(ColorToPixel(GetFocusFrameColor().Color), -kFrameDarkening);
  const TPixel line = ColorBlend(HighlightColor(), dark, Round(FHoverFade * kFullAlpha));
  const bool lit = FHoverFade != 0 || FShowFade < 1;
  // A plain frame and the grip do not overlap, so the frame comes first, and a form without a grip needs no path.
  if (!lit) dib.FrameRect(ClientRect(), line, kFullAlpha, lineWidth);
  if (!lit && !HasSizingBorder()) return;

  TVectorRenderer& renderer = dib.GetVectorRenderer();
  renderer.BeginPath();
  if (lit) AddRing(renderer, ToRectF(ClientRect()), ToRectF(inner));
  // A border no wider than the frame line leaves no room for a grip, which would otherwise point out of the form.
  if (const int grip = std::min(NCBorder().Right, NCBorder().Bottom) - lineWidth; HasSizingBorder() && grip > 0) {
    AddGrip(renderer, ToRectF(inner), float(grip) * (FHotZone == szBottomRight ? 1 + kGripGrowth * FHoverFade : 1));
  }
  FHoverFade != 0 ? SetHoverGradient(dib, line, dark) : renderer.SetFillColor(SwapRedBlue(line));
  renderer.DrawPath(vdFill);

  if (FShowFade < 1) {
    SetSweepGradient(dib);
    renderer.DrawPath(vdFill);
  }
}

void TVectorForm::SetHoverGradient(TDIB& dib, TPixel lit, TPixel dark) const {
  const double width = Width();
  const double height = Height();
  const double x = MovesLeft(FHotZone) ? 0 : MovesRight(FHotZone) ? width : width / 2;
  const double y = MovesTop(FHotZone) ? 0 : MovesBottom(FHotZone) ? height : height / 2;
  const double radius = height * (2.0 / 3 + (IsSizing(FHotZone) ? 0.5 : 0));
  dib.GetVectorRenderer().SetEllipticGradient(x, y, radius, kCentredFocus, width / height, vpFill);
  dib.SetVectorGradient(SwapRedBlue(lit), SwapRedBlue(dark), -0.5f, {rpBump, rpExponential}, vpFill);
}

// A band as wide as the form, which travels along the diagonal from just before the form to just past it, dimming.
void TVectorForm::SetSweepGradient(TDIB& dib) const {
  const double start = 2.0 * FShowFade - 1;
  dib.GetVectorRenderer().SetLinearGradient(start * Width(), start * Height(), (start + 1) * Width(),
                                            (start + 1) * Height(), vpFill);
  const TColor band = ColorFactorRGB(ShowBandColor(), Round((1 - FShowFade / 2) * kFullAlpha));
  const TColor clear = band & ~kOpaque;
  dib.SetVectorGradient3(clear, band, clear, kGradientTableSize / 2, 0, 0, {rpBump}, vpFill);
}

}  // namespace evo
