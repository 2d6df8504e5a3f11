#include "controls/CommonQuickControls/KnobPainting/KnobFace.h"

#include <algorithm>

#include "support/RectTools.h"
#include "toolkit/ControlTools.h"

namespace evo {
namespace {

/// All but the colours that glow.
TKnobFace MeasureFace(const TVectorWheel& knob, float glow) {
  const float radius = float(std::min(knob.Width(), knob.Height())) / 2;
  return {.Knob = knob,
          .Centre = {float(knob.Width()) / 2, radius},
          .Radius = radius,
          .LineWidth = knob.Metrics().LineWidthF,
          .ThinLineWidth = knob.Metrics().ThinLineWidthF,
          .Angle = knob.AngleAt(knob.Position()),
          .Glow = glow,
          .DarkRailColor = knob.DarkRailColor()};
}

/// The pixels around gear, cap and pointer, with their shadows.
TRect BodyBounds(const TKnobFace& face) {
  const TKnobGear gear = MeasureGear(face);
  const TKnobCap cap = MeasureCap(face, gear);
  const float reach = std::max({gear.Extent, cap.Outline.Outer, PointerHaloReach(face, gear), 0.0f});
  const float depth = std::max({reach, gear.Extent * (1 + face.Knob.GearShadowSize()), CapShadowDepth(face, cap)});
  const auto [x, y] = face.Centre;
  return {Floor(x - reach), Floor(y - reach), Ceil(x + reach), Ceil(y + depth)};
}

}  // namespace

void TVectorWheel::Paint() {
  if (!DIB()) return;
  TParams_VectorWheel params{GlowingFillColor(FillColor())};
  OnAdjustParams(this, params);

  TKnobFace face = MeasureFace(*this, Glow());
  // The owner may hand back a plain colour, whose empty top byte would leave the fill and the pointer unseen.
  face.FillColor = OpaqueColor(params.FillColor);
  face.CapColor = GlowingColor(FCapColor, FCapPressedColor);
  const TKnobGear gear = MeasureGear(face);
  TKnobCap cap = MeasureCap(face, gear);

  TVectorPen pen(*DIB());
  if (GetPauseIndicatorMode() == pimShown) PaintPauseIndicators(pen, face);
  PaintRail(pen, face);
  if (face.HasGear()) PaintGear(pen, face, gear);
  PaintCap(pen, face, cap);
  PaintPointer(pen, face, gear, cap);
}

// The glow moves the cap's edge, and nothing measures again while it does: both of its ends count.
void TVectorWheel::MeasureOutside() {
  const TKnobFace atRest = MeasureFace(*this, 0);
  const int indicators = GetPauseIndicatorMode() == pimNone ? 0 : Ceil(PauseIndicatorReach(atRest));
  const TRect body = RectAround(BodyBounds(atRest), BodyBounds(MeasureFace(*this, 1)));
  SetOutsideRect(RectAround(RectInflated(GetLocalRect(this), indicators), body));
}

}  // namespace evo
