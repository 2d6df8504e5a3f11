// The knob is painted in layers, from the outside in. Each is measured from the one around it, without a bitmap.
//
//   Paint.cpp     the order of the layers, and how far they reach
//   Rails.cpp     pause indicators, rails and rulers
//   Gears.cpp     the gears and their textures
//   Caps.cpp      the caps
//   Pointers.cpp  the pointers

#pragma once

#include "controls/CommonQuickControls/VectorPen.h"
#include "controls/CommonQuickControls/VectorWheel.h"

namespace evo {

/// What all layers go by.
struct TKnobFace {
  TPointF At(float angle, float radius) const { return Polar(Centre, angle, radius); }
  /// Straight above the centre; a negative distance is below it.
  TPointF Above(float distance) const { return {Centre.X, Centre.Y - distance}; }
  bool HasGear() const { return Knob.GearStyle() != VWG_None; }
  /// How far the value has turned from straight up, in quarter turns counter-clockwise.
  float Tilt() const { return 2 * Angle / kHalfTurn - 1; }
  /// How far it faces away from the light: -1 straight up, 0 to either side, 1 straight down.
  float Shadiness() const { return std::abs(Tilt()) - 1; }

  const TVectorWheel& Knob;
  TPointF Centre;
  float Radius = 0;
  float LineWidth = 1;
  float ThinLineWidth = 1;
  /// Of the displayed position.
  float Angle = 0;
  float Glow = 0;
  TColor FillColor = 0;
  TColor DarkRailColor = 0;
  TColor CapColor = 0;
};

/// Two distances from the centre, between which the pointer lies.
struct TPointerSpan {
  float Length() const { return Outer > Inner ? Outer - Inner : 0; }

  float Inner = 0;
  float Outer = 0;
};

struct TKnobGear {
  /// Of the circle that the teeth stand on, or the dents are pressed into.
  float BodyRadius = 0;
  /// The height of the teeth or the depth of the dents, at the present glow.
  float Relief = 0;
  float CapRadius = 0;
  float PointerRadius = 0;
  /// How far it reaches at most, whatever the glow.
  float Extent = 0;
};

struct TKnobCap {
  /// Where the rim ends: it is centred on the outline's inner edge.
  float RimRadius() const { return Outline.Inner + RimWidth / 2; }

  float Radius = 0;
  float RimWidth = 0;
  TRing Outline;
  /// Of a pointer on the cap. Painting the cap fits it to the style.
  TPointerSpan Pointer;
};

/// About 1 for the colour that a knob starts with: shading that is scaled by it suits any other too.
inline float LumaFactor(TColor color) { return Brightness(color) / 0.27f; }

/// How far the indicators lie beyond the knob's radius.
float PauseIndicatorReach(const TKnobFace& face);
void PaintPauseIndicators(TVectorPen& pen, const TKnobFace& face);
/// The radius that the rail leaves for the gear, or without one for the cap.
float RadiusInsideRail(const TKnobFace& face);
void PaintRail(TVectorPen& pen, const TKnobFace& face);

/// Without a gear, only `CapRadius` is set.
TKnobGear MeasureGear(const TKnobFace& face);
void PaintGear(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear);

TKnobCap MeasureCap(const TKnobFace& face, const TKnobGear& gear);
/// How far the shadow reaches below the centre; 0 without one.
float CapShadowDepth(const TKnobFace& face, const TKnobCap& cap);
void PaintCap(TVectorPen& pen, const TKnobFace& face, TKnobCap& cap);

/// How far from the centre a pointer sheds light; 0 for one that sheds none.
float PointerHaloReach(const TKnobFace& face, const TKnobGear& gear);
void PaintPointer(TVectorPen& pen, const TKnobFace& face, const TKnobGear& gear, const TKnobCap& cap);

}  // namespace evo
