// The slider is painted in three layers. The track lies in slider space; the handle and its pointer stand upright, in
// the control's coordinates, whichever way the slider runs.
//
//   Paint.cpp     the order of the layers, and what the owner may adjust
//   Track.cpp     rails, pause indicators and rulers
//   Handles.cpp   the three families of handles
//   Pointers.cpp  the marks on them

#pragma once

#include "controls/CommonQuickControls/VectorPen.h"
#include "controls/CommonQuickControls/VectorSlider.h"

namespace evo {

/// What all layers go by.
struct TSliderFace {
  /// The handle's shading, whose strengths grow with its brightness.
  TShade HandleShade(float from, float to, float curve = 0) const {
    return {HandleColor, from * Contrast, to * Contrast, curve};
  }
  /// Where the ruler has a position from 0 to 1.
  float RulerAlong(double position) const {
    const float along = Slider.CurrentLayout().AlongAt(position);
    return Slider.VectorOptions().Has(vwSnapRuler) ? Rounded(along) : along;
  }
  bool ShowsFill() const { return Slider.VectorOptions().Has(vwFillRail) && Slider.RailStyle() != VSR_None; }

  const TVectorSlider& Slider;
  float LineWidth = 1;
  float ThinLineWidth = 1;
  /// Half a pixel where thin lines are of even width, and so centred between two pixels. Rail and fill lie that much
  /// nearer to `Max`.
  float EvenLineShift = 0;
  float Glow = 0;

  /// In slider space, as wide as the glow makes them.
  TRectF Rail{};
  TRectF Fill{};
  TRectF Handle{};
  float ShadowSize = 0;

  TColor FillColor = 0;
  TColor HandleColor = 0;
  /// From 0 for a black handle to about 1.8 for a white one.
  float Contrast = 0;
};

/// What a painted handle offers to its pointer.
struct TPointerSeat {
  /// The handle inside its outline.
  TRectF Body;
  /// The part of that between the slopes.
  TRectF Middle;
  /// How far a carved line runs beyond the middle, on either side.
  float Overhang = 0;
};

/// Begins a path around a rectangle whose top and bottom bulge outward.
void TracePill(TVectorPen& pen, const TRectF& rect, float bulge);

/// Lets the owner adjust the fill, which changes the face.
void PaintRail(TVectorPen& pen, TSliderFace& face);
void PaintPauseIndicators(TVectorPen& pen, const TSliderFace& face);
void PaintRuler(TVectorPen& pen, const TSliderFace& face);

/// For any style but `VSH_None`.
TPointerSeat PaintHandle(TVectorPen& pen, const TSliderFace& face);
void PaintPointer(TVectorPen& pen, const TSliderFace& face, const TPointerSeat& seat);

}  // namespace evo
