// The knob's geometry, its answers to the mouse, and the colours that it derives.

#include "controls/CommonQuickControls/VectorWheel.h"

#include <algorithm>
#include <cmath>

#include "support/ColorTools.h"
#include "toolkit/ControlTools.h"

namespace evo {
namespace {

constexpr int kMaxDentCount = 28;

}  // namespace

TVectorWheel::TVectorWheel(TComponent* owner) : TBaseVectorWheel(owner) {
  SetQuickFlags(QuickFlags() + qfNoDC + qfTransparent);
  SetColor(kDefaultBodyColor);
  SetRailRingColor(clNone);
  SetFillColor(kDefaultFillColor);
  SetFillPressedColor(kDefaultFillColor);
}

void TVectorWheel::SetDentCount(int count) {
  Restyle(FDentCount, TVectorWheelDentCount(std::clamp(count, 1, kMaxDentCount)));
}

// Geometry

TFillArc TVectorWheel::GetFillArc(double position, float halfWidth) const {
  const float angle = AngleAt(position);
  if (Options().Has(wwEndless) && FStartAngle == FEndAngle) return {angle - halfWidth, angle + halfWidth};
  if (Options().Has(wwCentered)) return {AngleAt(0.5), angle};
  if (Options().Has(wwRight)) return {angle, AngleAt(1)};
  return {FStartAngle, angle};
}

// Where the knob is painted: across the middle of its width, and down the middle of the square at its top.
TKnobCircle TVectorWheel::KnobCentre() const {
  const float radius = float(std::min(Width(), Height()) - 1) / 2;
  return {{float(Width() - 1) / 2, radius}, radius};
}

void TVectorWheel::Resize() {
  if (VectorOptions().Has(vwRaiseCap)) {
    const int capWidth = std::max(Round(float(Width()) * FCapSize), 1);
    FDentSize = float(capWidth - Width()) / float(capWidth);
  }
  TBaseVectorWheel::Resize();
}

// A knob that has a middle pixel keeps one, and one that has none gets none.
void TVectorWheel::ChangeScale(int multiplier, int divisor) {
  const int oldWidth = Width();
  TBaseVectorWheel::ChangeScale(multiplier, divisor);
  if (Width() == WithParityOf(Width(), oldWidth)) return;
  SetBoundsWhileAligning(this, Left(), Top(), WithParityOf(Width(), oldWidth), WithParityOf(Height(), oldWidth));
}

// Input

bool TVectorWheel::HitTest(TPoint point) {
  if (!PreciseHitTest()) return TBaseVectorWheel::HitTest(point);
  const auto [centre, radius] = KnobCentre();
  const float dx = std::max(std::abs(float(point.X) - centre.X) - float(HotSideX()), 0.0f);
  const float dy = std::max(std::abs(float(point.Y) - centre.Y) - float(HotSideY()), 0.0f);
  // A knob that is not solid lets the mouse through inside its circle as well, as it does without the precise test.
  return Solid() && std::hypot(dx, dy) <= radius + 1;
}

std::optional<TCustomWheel::TPointedValue> TVectorWheel::ValueAtPoint(int x, int y) {
  if (Options().Has(wwNoRightClick)) return {};
  const TPointF centre = KnobCentre().Centre;
  float swept = FStartAngle - std::atan2(centre.Y - float(y), float(x) - centre.X);
  swept -= kFullTurn * std::floor(swept / kFullTurn);
  return TPointedValue{ValueAtFraction(swept / Span())};
}

int TVectorWheel::GetIncZone(int pos) {
  FStartValue = kNoValue;
  if (!Options().Has(wwIncMode)) return 0;
  return ReadIncZones({-HotSideY(), std::min(Width(), Height()) + HotSideY(), TIncZones::kLeastDepth}, pos);
}

TPauseIndicatorMode TVectorWheel::GetPauseIndicatorMode() const {
  return FPauseStepStyle == VWPS_InRuler || FPauseStepStyle == VWPS_None ? pimNone : IndicatorModeOfPauses();
}

void TVectorWheel::SetPressed(bool pressed) {
  if (pressed != Pressed()) Invalidate();
  TBaseVectorWheel::SetPressed(pressed);
}

// Colours

void TVectorWheel::SetColor(TColor color) {
  SetRailColor(color);
  SetColorByIndex(wcGear, color);
  SetColorByIndex(wcCap, color);
}

void TVectorWheel::SetColorByIndex(int index, TColor color) {
  switch (index) {
    // The gear's shades follow from its outline alone, which its colour leaves as it is.
    case wcGear: return Restyle(FGearColor, OpaqueColor(color));
    case wcCap: return Restyle(FCapColor, color);
    case wcCapPressed: return Restyle(FCapPressedColor, color);
    default: return TBaseVectorWheel::SetColorByIndex(index, color);
  }
}

void TVectorWheel::SetRailColor(TColor color) {
  TBaseVectorWheel::SetRailColor(color);
  if (!VectorOptions().Has(vwAutoGearOutColor)) SetGearShades(DarkRailColor());
}

void TVectorWheel::ParentColorChanged(TColor parentColor) {
  TBaseVectorWheel::ParentColorChanged(parentColor);
  if (VectorOptions().Has(vwAutoGearOutColor)) SetGearShades(AutomaticOutlineColor());
}

// Darker than the part that it surrounds, and than what that part lies on.
TColor TVectorWheel::AutomaticOutlineColor() const {
  if (FGearStyle != VWG_None) return ColorDarkenToLuma(FGearColor, BackgroundColor(), 100, 60);
  if (FRailStyle == VWR_Gauge || FRailStyle == VWR_FlatGauge) return ColorDarkenToLuma(FCapColor, RailColor(), 60, 90);
  return ColorDarkenToLuma(FCapColor, BackgroundColor(), 60, 60);
}

void TVectorWheel::SetGearShades(TColor outline) {
  float hue, lightness, saturation;
  ColorToHLS(ColorBrightenByLuma(outline, 112), hue, lightness, saturation);
  FGearShadeB = OpaqueColor(HLSToColor(hue, lightness, std::min(1.5f * saturation, 1.0f)));
  Restyle(FGearShadeA, OpaqueColor(outline));
}

}  // namespace evo
