/*
 * Gathers the measures and colours of one repaint into a face, then paints the track and, above
 * it, the handle with its mark. The face is filled in stages that build on one another: contrast
 * needs the handle's colour, the rail needs glow and shift. The owner's handler runs before the
 * pen exists, so its changes reach the fill in time.
 */
#include "controls/CommonQuickControls/SliderPainting/SliderFace.h"

#include <algorithm>

namespace evo {
namespace {

constexpr int kDisabledFillShade = -96;

/// The fill covers the pixel rows of both of its ends.
TParams_VectorSlider UnadjustedParams(const TSliderFace& face, TColor fillColor) {
  const TVectorSlider& slider = face.Slider;
  const double anchor = slider.Options().Has(wwCentered) ? 0.5 : slider.Options().Has(wwRight) ? 1 : 0;
  // The list form of `minmax` returns copies, where the two-argument form would refer to dead
  // temporaries. With the anchor on row 100 and the position on row 75, the fill runs from 75 to
  // 101.
  const auto [from, to] = std::minmax({face.RulerAlong(anchor), face.RulerAlong(slider.Position())});
  return {fillColor, from, to + 1, float(slider.CurrentLayout().ShadowSize)};
}

TRectF GlowingRail(const TSliderFace& face) {
  const TRectF& rail = face.Slider.CurrentLayout().Rail;
  // Half of the growth goes to either side: at half glow, sizes of 4 and 8 move each side out by
  // 1.
  const float swelling = face.Glow * float(face.Slider.RailPressedSize() - face.Slider.RailSize()) / 2;
  return {rail.Left - swelling, rail.Top - face.EvenLineShift, rail.Right + swelling, rail.Bottom - face.EvenLineShift};
}

void PaintTrack(TVectorPen& pen, TSliderFace& face) {
  const TVectorSlider& slider = face.Slider;
  const TVectorTransformScope sliderSpace(pen.DIB());
  if (!slider.IsVertical()) {
    const auto width = float(slider.Width());
    pen.DIB().VectorRotateAbout(0, width, kHalfTurn / 2, 0, -width);
  }
  PaintRail(pen, face);
  if (slider.GetPauseIndicatorMode() == pimShown) PaintPauseIndicators(pen, face);
  if (slider.RulerStyle() != VSRU_None) PaintRuler(pen, face);
}

}  // namespace

void TVectorSlider::Paint() {
  if (!DIB()) return;
  TSliderFace face{.Slider = *this,
                   .LineWidth = Metrics().LineWidthF,
                   .ThinLineWidth = Metrics().ThinLineWidthF,
                   .EvenLineShift = Metrics().ThinLineWidth % 2 == 0 ? 0.5f : 0,
                   .Glow = Glow(),
                   .Handle = HandleRect(Position()),
                   .HandleColor = GlowingColor(FHandleColor, FHandlePressedColor)};
  face.Contrast = 1.8f * Brightness(face.HandleColor);
  face.Rail = GlowingRail(face);

  const TColor restingFill = ShowsEnabledLook() ? FillColor() : ColorBrighten(FillColor(), kDisabledFillShade);
  TParams_VectorSlider params = UnadjustedParams(face, GlowingFillColor(restingFill));
  // The handler sees the ends before the even-line shift, which is taken off its answer below.
  OnAdjustParams(this, params);
  face.FillColor = params.FillColor;
  face.Fill = {face.Rail.Left, params.FillFrom - face.EvenLineShift, face.Rail.Right,
               params.FillTo - face.EvenLineShift};
  face.ShadowSize = params.ShadowSize;

  TVectorPen pen(*DIB());
  PaintTrack(pen, face);
  if (Min() >= Max() || FHandleStyle == VSH_None || face.Handle.Width() <= 0 || face.Handle.Height() <= 0) return;
  // The argument is evaluated first, so the handle lies beneath its mark.
  PaintPointer(pen, face, PaintHandle(pen, face));
}

}  // namespace evo
