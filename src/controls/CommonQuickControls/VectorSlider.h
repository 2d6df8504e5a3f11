// The slider. Its geometry lies in slider space, where x runs across the rail and y along it toward `Min`: a vertical
// slider's own coordinates, and a horizontal one's turned by a quarter, so that `Min` is at the left.

#pragma once

#include "classlib/Colors.h"
#include "controls/CommonQuickControls/BaseVectorWheel.h"

namespace evo {

enum TVectorSliderPauseStepStyle : uint8_t { VSPS_InRuler, VSPS_None, VSPS_Dot, VSPS_Bar, VSPS_Ruler, VSPS_HorseShoe };

enum TVectorSliderRulerStyle : uint8_t {
  VSRU_None,
  VSRU_Transparent,
  VSRU_RulerIn,
  VSRU_RulerOut,
  VSRU_InterFillIn,
  VSRU_InterFill,
};

enum TVectorSliderRailStyle : uint8_t {
  VSR_None,
  VSR_Line,
  VSR_Gauge,
  VSR_AltGauge,
  VSR_Carved,
  VSR_GaugeDarkCenter,
  VSR_GaugeDarkCenterAlt,
};

enum TVectorSliderHandleStyle : uint8_t {
  VSH_None,
  VSH_Classic,
  VSH_ClassicAlt,
  VSH_ClassicChromed,
  VSH_Mixer,
  VSH_Flat,
  VSH_SoftBumpKnob,
  VSH_ChromeKnob,
  VSH_ChromeKnob2,
  VSH_SimpleEqKnob,
  VSH_PointUp,
};

enum TVectorSliderPointerStyle : uint8_t {
  VSP_None,
  VSP_CarvedLine,
  VSP_FullCarvedLine,
  VSP_CarvedLine2,
  VSP_Band,
  VSP_FullBand,
  VSP_Opening,
  VSP_Opening2,
  VSP_SideDots,
  VSP_Grid,
  VSP_Holes,
  VSP_ColorLine,
  VSP_ColorDots,
};

/// The handles that are drawn alike, and take a pointer alike.
inline constexpr TSet<TVectorSliderHandleStyle> kClassicHandles{VSH_Classic, VSH_ClassicAlt, VSH_ClassicChromed};
inline constexpr TSet<TVectorSliderHandleStyle> kMixerHandles{VSH_Mixer, VSH_Flat, VSH_PointUp};

/// A slider's own colours, numbered after the fill's.
enum TVectorSliderColorIndex : uint8_t { wcHandle = wcOwnColors, wcHandlePressed };

/// What the owner may change for one paint.
struct TParams_VectorSlider {
  TColor FillColor = 0;
  /// Along the rail, in slider space.
  float FillFrom = 0;
  float FillTo = 0;
  /// In pixels.
  float ShadowSize = 0;
};
using TOnAdjustParams_VectorSlider = TEvent<void(TObject* sender, TParams_VectorSlider& params)>;
/// Comes just before the fill of a `VSR_Line` rail, whose rectangle is in slider space. The colour and the rectangle's
/// top and bottom are read back.
using TOnAdjustFilling = TEvent<void(TObject* sender, TColor& color, TColor& pressedColor, TRect& rect)>;

/// In slider space.
struct TSliderLayout {
  /// Of the handle's centre, at a position from 0 to 1.
  float AlongAt(double position) const { return float(Origin + position * Extent); }
  /// The way back; 0 where the handle has no room to travel.
  double PositionAt(int along) const { return Extent < 0 ? (double(along) - Origin) / Extent : 0; }

  /// The control's size across the rail.
  float Breadth = 0;
  /// The ruler's span, across.
  float RulerStart = 0;
  float RulerEnd = 0;
  TRectF Rail;
  /// Around its centre.
  TRectF Handle;
  /// How far the groove of `VSR_Carved` reaches beyond the handle at either end.
  float CarvedMargin = 0;
  /// Where the handle's centre is at `Min`, and the way from there to `Max`, which is never positive: a slider shorter
  /// than its handle leaves it no way at all, so that it stands still instead of moving against the pointer.
  float Origin = 0;
  float Extent = 0;
  int ShadowSize = 0;
};

class TVectorSlider : public TBaseVectorWheel {
 public:
  explicit TVectorSlider(TComponent* owner);

  using TBaseVectorWheel::Orientation;
  void SetOrientation(TTrackBarOrientation orientation);
  bool IsVertical() const { return Orientation() == trVertical; }

  // Styles

  TVectorSliderPauseStepStyle PauseStepStyle() const { return FPauseStepStyle; }
  void SetPauseStepStyle(TVectorSliderPauseStepStyle style) { Reshape(FPauseStepStyle, style); }
  TVectorSliderRulerStyle RulerStyle() const { return FRulerStyle; }
  void SetRulerStyle(TVectorSliderRulerStyle style) { Restyle(FRulerStyle, style); }
  TVectorSliderRailStyle RailStyle() const { return FRailStyle; }
  void SetRailStyle(TVectorSliderRailStyle style) { Reshape(FRailStyle, style); }
  TVectorSliderHandleStyle HandleStyle() const { return FHandleStyle; }
  void SetHandleStyle(TVectorSliderHandleStyle style) { Reshape(FHandleStyle, style); }
  TVectorSliderPointerStyle PointerStyle() const { return FPointerStyle; }
  void SetPointerStyle(TVectorSliderPointerStyle style) { Reshape(FPointerStyle, style); }

  // Colours

  TColor HandleColor() const { return FHandleColor; }
  void SetHandleColor(TColor color) { SetColorByIndex(wcHandle, color); }
  /// With `clNone` the handle keeps its colour.
  TColor HandlePressedColor() const { return FHandlePressedColor; }
  void SetHandlePressedColor(TColor color) { SetColorByIndex(wcHandlePressed, color); }
  void SetColorByIndex(int index, TColor color) override;

  // Proportions

  /// The rail's width in pixels, at rest and at full glow.
  int RailSize() const { return FRailSize; }
  void SetRailSize(int pixels) { Reshape(FRailSize, pixels); }
  int RailPressedSize() const { return FRailPressedSize; }
  void SetRailPressedSize(int pixels) { Restyle(FRailPressedSize, pixels); }
  /// Of a gauge, in line widths.
  float RailOutline() const { return FRailOutline; }
  void SetRailOutline(float lineWidths) { Reshape(FRailOutline, lineWidths); }
  /// From -1 to 1. Above 0 the rail moves to the right or down, and leaves the ruler on its other side.
  float RulerPan() const { return FRulerPan; }
  void SetRulerPan(float pan) { Reshape(FRulerPan, pan); }

  /// The handle's length along the rail. It takes the parity of a thin line, which can then lie in its very middle.
  int HandleSize() const { return FHandleSize; }
  void SetHandleSize(int pixels) { Reshape(FHandleSize, WithParityOf(pixels, Metrics().ThinLineWidth)); }
  /// The width of an oblong handle, as a part of its length.
  float HandleSizeAspect() const { return FHandleSizeAspect; }
  void SetHandleSizeAspect(float aspect) { Reshape(FHandleSizeAspect, aspect); }
  /// How far each side is drawn in at the handle's waist, as a part of its width.
  float HandlePinch() const { return FHandlePinch; }
  void SetHandlePinch(float pinch) { Restyle(FHandlePinch, pinch); }
  /// The middle band, as a part of the handle's height.
  float HandleMiddle() const { return FHandleMiddle; }
  void SetHandleMiddle(float middle) { Restyle(FHandleMiddle, middle); }
  /// As a part of the handle's width.
  float HandleBorder() const { return FHandleBorder; }
  void SetHandleBorder(float border) { Restyle(FHandleBorder, border); }
  /// As a part of the handle's shorter side.
  float HandleCornerSize() const { return FHandleCornerSize; }
  void SetHandleCornerSize(float size) { Restyle(FHandleCornerSize, size); }
  float HandleCornerAspect() const { return FHandleCornerAspect; }
  void SetHandleCornerAspect(float aspect) { Restyle(FHandleCornerAspect, aspect); }
  /// As a part of the handle's longer side.
  float ShadowSize() const { return FShadowSize; }
  void SetShadowSize(float size) { Reshape(FShadowSize, size); }

  // Geometry

  const TSliderLayout& CurrentLayout() const { return FLayout; }
  /// From slider space to the control's coordinates.
  TPointF ToControl(TPointF point) const { return IsVertical() ? point : TPointF{float(Width()) - point.Y, point.X}; }
  TRectF ToControl(const TRectF& rect) const;
  /// In the control's coordinates, at a position from 0 to 1.
  TRectF HandleRect(double position) const { return ToControl(HandleAt(position, VectorOptions().Has(vwSnapHandle))); }
  /// The pixels that the handle, its shadow and its pointer touch.
  TRect HandlePixels(double position) const;

  // Painting and input

  void Paint() override;
  void UpdateGeometry() override { Layout(); }
  TPauseIndicatorMode GetPauseIndicatorMode() const override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  TOnAdjustParams_VectorSlider OnAdjustParams;
  TOnAdjustFilling OnAdjustFilling;

 protected:
  void SetPosition(double position) override;
  void SetPressed(bool pressed) override;
  std::optional<TPointedValue> ValueAtPoint(int x, int y) override;
  int GetIncZone(int pos) override;
  void RepeatStep(int& interval) override;
  void UpdateRulerPauses() override;

  void HandleMessage(TMessage& message) override;
  void ChangeScale(int multiplier, int divisor) override;

 private:
  /// The setter of a property that the layout depends on. It lays out at once, so that no paint or press meets a layout
  /// that the property has left behind.
  template <class T>
  void Reshape(T& field, T value) {
    Restyle(field, value);
    Layout();
  }

  int Breadth() const { return IsVertical() ? Width() : Height(); }
  int Length() const { return IsVertical() ? Height() : Width(); }
  int AlongOfColumn(int x) const { return Width() - x - 1; }
  /// In slider space.
  TRectF HandleAt(double position, bool snapped) const;
  /// The pixel row of slider space on which the present value has the handle's centre.
  int HandleRow() const { return Round(FLayout.AlongAt(DisplayTarget())); }

  void Layout();
  int HandleWidth() const;
  void PanRail();
  int PauseIndicatorReach() const;
  TRect MeasureOutside() const;
  void FitToRulerSteps();
  void AimCursorAtHandle(int x, int y);

  TVectorSliderPauseStepStyle FPauseStepStyle = VSPS_Dot;
  TVectorSliderRulerStyle FRulerStyle = VSRU_RulerOut;
  TVectorSliderRailStyle FRailStyle = VSR_Line;
  TVectorSliderHandleStyle FHandleStyle = VSH_Classic;
  TVectorSliderPointerStyle FPointerStyle = VSP_CarvedLine;

  TColor FHandleColor = 0x978E8B;
  TColor FHandlePressedColor = clNone;

  int FRailSize = 2;
  int FRailPressedSize = 2;
  float FRailOutline = 1;
  float FRulerPan = 0;
  int FHandleSize = 30;
  float FHandleSizeAspect = 0.6f;
  float FHandlePinch = 0;
  float FHandleMiddle = 0.7f;
  float FHandleBorder = 0;
  float FHandleCornerSize = 0;
  float FHandleCornerAspect = 1;
  float FShadowSize = 0.2f;

  TSliderLayout FLayout;
};

}  // namespace evo
