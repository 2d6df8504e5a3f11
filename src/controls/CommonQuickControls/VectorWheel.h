// The rotary knob. Its angles are in radians and grow counter-clockwise from the right; its range runs clockwise.

#pragma once

#include <numbers>

#include "classlib/Colors.h"
#include "controls/CommonQuickControls/BaseVectorWheel.h"

namespace evo {

enum TVectorWheelPauseStepStyle : uint8_t { VWPS_InRuler, VWPS_None, VWPS_Dot, VWPS_Arc, VWPS_Arrow, VWPS_Ruler };

enum TVectorWheelRailStyle : uint8_t {
  VWR_None,
  VWR_RulerIn,
  VWR_RulerOut,
  VWR_InterFillIn,
  VWR_InterFill,
  VWR_SolidRulerIn,
  VWR_SolidRulerOut,
  VWR_Gauge,
  VWR_FlatGauge,
  VWR_Line,
  VWR_RulerInBrisa,
};

enum TVectorWheelGearStyle : uint8_t { VWG_None, VWG_Smooth, VWG_Cog, VWG_Dented };

enum TVectorWheelGearTexture : uint8_t {
  VWGT_Glossy,
  VWGT_AltGlossy,
  VWGT_BrightGlossy,
  VWGT_HardGlossy,
  VWGT_SmoothGlossy,
  VWGT_MidGlossy,
  VWGT_LinearGlossy,
  VWGT_UnderColor,
  VWGT_Glass,
  VWGT_Glow,
  VWGT_Plain,
  VWGT_BevelledGlossy,
};

enum TVectorWheelCapStyle : uint8_t {
  VWC_None,
  VWC_Nothing,
  VWC_SoftBump,
  VWC_SoftBump2,
  VWC_GearBumpIn,
  VWC_GearBumpOut,
  VWC_GearHole,
  VWC_GearChrome,
  VWC_SofterBump,
  VWC_Bevelled,
  VWC_GearGlow,
  VWC_GearGlass,
  VWC_GearOutline,
  VWC_Chrome,
  VWC_Chrome2,
  VWC_Chrome3,
  VWC_Chrome4,
  VWC_Chrome5,
  VWC_Chrome6,
  VWC_ColorRing,
  VWC_LEDRing,
  VWC_BevelledBrisa,
  VWC_Flat,
};

enum TVectorWheelPointerStyle : uint8_t {
  VWP_None,
  VWP_Dot,
  VWP_GlowDot,
  VWP_ShortLine,
  VWP_LongLine,
  VWP_LongestLine,
  VWP_BevelledLine,
  VWP_Hole,
  VWP_LongLineBrisa,
};

/// 1 to 28.
using TVectorWheelDentCount = uint8_t;

/// A knob's own colours, numbered after the fill's.
enum TVectorWheelColorIndex : uint8_t { wcGear = wcOwnColors, wcCap, wcCapPressed };

/// What the owner may change for one paint.
struct TParams_VectorWheel {
  TColor FillColor = 0;
};
using TOnAdjustParams_VectorWheel = TEvent<void(TObject* sender, TParams_VectorWheel& params)>;
/// Asks for a translucent arc on the rail, clockwise from `startAngle` to `endAngle`.
using TOnGhostVectorCircle =
    TEvent<void(TObject* sender, TColor& color, float& startAngle, float& endAngle, float& valueAngle)>;

/// Two angles, in no particular order.
struct TFillArc {
  float From = 0;
  float To = 0;
};

struct TKnobCircle {
  TPointF Centre;
  float Radius = 0;
};

class TVectorWheel : public TBaseVectorWheel {
 public:
  explicit TVectorWheel(TComponent* owner);

  // Angles

  /// Of `Min`.
  float StartAngle() const { return FStartAngle; }
  void SetStartAngle(float angle) { Restyle(FStartAngle, angle); }
  /// A full turn more than the angle at which the range ends. Equal to `StartAngle`, it makes a full circle.
  float EndAngle() const { return FEndAngle; }
  void SetEndAngle(float angle) { Restyle(FEndAngle, angle); }
  float Span() const { return kFullTurn - FEndAngle + FStartAngle; }
  /// Of a position from 0 to 1.
  float AngleAt(double position) const { return float(FStartAngle - position * Span()); }
  /// What is filled at a position. An endless full circle fills `halfWidth` on either side of it.
  TFillArc GetFillArc(double position, float halfWidth) const;
  /// As the mouse sees the knob: a whole coordinate is the middle of a pixel.
  TKnobCircle KnobCentre() const;

  // Styles

  TVectorWheelPauseStepStyle PauseStepStyle() const { return FPauseStepStyle; }
  void SetPauseStepStyle(TVectorWheelPauseStepStyle style) { Restyle(FPauseStepStyle, style); }
  TVectorWheelRailStyle RailStyle() const { return FRailStyle; }
  void SetRailStyle(TVectorWheelRailStyle style) { Restyle(FRailStyle, style); }
  TVectorWheelGearStyle GearStyle() const { return FGearStyle; }
  void SetGearStyle(TVectorWheelGearStyle style) { Restyle(FGearStyle, style); }
  TVectorWheelGearTexture GearTexture() const { return FGearTexture; }
  void SetGearTexture(TVectorWheelGearTexture texture) { Restyle(FGearTexture, texture); }
  TVectorWheelCapStyle CapStyle() const { return FCapStyle; }
  void SetCapStyle(TVectorWheelCapStyle style) { Restyle(FCapStyle, style); }
  TVectorWheelPointerStyle PointerStyle() const { return FPointerStyle; }
  void SetPointerStyle(TVectorWheelPointerStyle style) { Restyle(FPointerStyle, style); }

  // Colours

  /// Stored opaque.
  TColor GearColor() const { return FGearColor; }
  void SetGearColor(TColor color) { SetColorByIndex(wcGear, color); }
  TColor CapColor() const { return FCapColor; }
  void SetCapColor(TColor color) { SetColorByIndex(wcCap, color); }
  /// With `clNone` the cap keeps its colour.
  TColor CapPressedColor() const { return FCapPressedColor; }
  void SetCapPressedColor(TColor color) { SetColorByIndex(wcCapPressed, color); }
  void SetColorByIndex(int index, TColor color) override;
  /// The cap's colour; setting it colours rail, gear and cap. The inherited one stays the parent's.
  TColor Color() const { return FCapColor; }
  void SetColor(TColor color);
  void SetRailColor(TColor color) override;
  /// The outline of the gear or the cap, and a brighter, more saturated companion. Both are opaque.
  TColor GearShadeA() const { return FGearShadeA; }
  TColor GearShadeB() const { return FGearShadeB; }

  // Proportions

  /// The gear's radius, as a part of the rail's.
  float GearSize() const { return FGearSize; }
  void SetGearSize(float size) { Restyle(FGearSize, size); }
  /// The cap's radius, as a part of the gear's.
  float CapSize() const { return FCapSize; }
  void SetCapSize(float size) { Restyle(FCapSize, size); }
  float GearShadowSize() const { return FGearShadowSize; }
  void SetGearShadowSize(float size) { Restyle(FGearShadowSize, size); }
  float CapShadowSize() const { return FCapShadowSize; }
  void SetCapShadowSize(float size) { Restyle(FCapShadowSize, size); }
  /// The depth of the teeth, as a part of the gear's radius. Without a gear, how far the cap sinks at full glow.
  float DentSize() const { return FDentSize; }
  void SetDentSize(float size) { Restyle(FDentSize, size); }
  /// The extra height of the tooth that points at the value.
  float PointerDentSize() const { return FPointerDentSize; }
  void SetPointerDentSize(float size) { Restyle(FPointerDentSize, size); }
  float DentGap() const { return FDentGap; }
  void SetDentGap(float gap) { Restyle(FDentGap, gap); }
  TVectorWheelDentCount DentCount() const { return FDentCount; }
  void SetDentCount(int count);

  // Painting and input

  void Paint() override;
  void UpdateGeometry() override { MeasureOutside(); }
  TPauseIndicatorMode GetPauseIndicatorMode() const override;
  bool HitTest(TPoint point) override;

  TOnAdjustParams_VectorWheel OnAdjustParams;
  TOnGhostVectorCircle OnGhostVectorCircle;

 protected:
  void SetPressed(bool pressed) override;
  std::optional<TPointedValue> ValueAtPoint(int x, int y) override;
  int GetIncZone(int pos) override;

  void Resize() override;
  void ChangeScale(int multiplier, int divisor) override;
  void ParentColorChanged(TColor parentColor) override;

 private:
  static constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
  static constexpr TColor kDefaultFillColor = 0x30A8FF;
  static constexpr TColor kDefaultBodyColor = 0x4D483F;

  void SetGearShades(TColor outline);
  TColor AutomaticOutlineColor() const;
  void MeasureOutside();

  float FStartAngle = float((1.5 - 1.0 / 7) * std::numbers::pi);
  float FEndAngle = float((1.5 + 1.0 / 7) * std::numbers::pi);

  TVectorWheelPauseStepStyle FPauseStepStyle = VWPS_Dot;
  TVectorWheelRailStyle FRailStyle = VWR_Gauge;
  TVectorWheelGearStyle FGearStyle = VWG_None;
  TVectorWheelGearTexture FGearTexture = VWGT_Glossy;
  TVectorWheelCapStyle FCapStyle = VWC_SoftBump;
  TVectorWheelPointerStyle FPointerStyle = VWP_Dot;

  TColor FGearColor = 0;
  TColor FCapColor = 0;
  TColor FCapPressedColor = clNone;
  TColor FGearShadeA = 0;
  TColor FGearShadeB = 0;

  float FGearSize = 0.9f;
  float FCapSize = 1;
  float FGearShadowSize = 0.1f;
  float FCapShadowSize = 0.2f;
  float FDentSize = 0.1f;
  float FPointerDentSize = 0;
  float FDentGap = 0;
  TVectorWheelDentCount FDentCount = 7;
};

}  // namespace evo
