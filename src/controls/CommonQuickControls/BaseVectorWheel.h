// What the knob and the slider share: the drawing options, the ruler, and the colours of rail and fill.

#pragma once

#include <vector>

#include "controls/CommonQuickControls/CustomWheel.h"

namespace evo {

enum TVectorWheelOption : uint8_t {
  vwPointerOnCap,          ///< A knob with a gear still has its pointer on the cap.
  vwFillRuler,             ///< The ticks within the fill take its colour.
  vwReflection,            ///< A slider's handle has a reflection.
  vwSnapRuler,             ///< A slider's ticks lie on whole pixels.
  vwSnapHandle,            ///< So does its handle.
  vwFillRail,              ///< A slider's rail shows the fill.
  vwAutoRailColor,         ///< The rail is a shade darker than the parent's background.
  vwAutoGearOutColor,      ///< A knob's outline stands out from whatever lies behind it.
  vwRaiseCap,              ///< A cap larger than the knob sinks to its size at full glow.
  vwAltRulerPan,           ///< Panning a slider's ruler leaves the rail in the middle.
  vwPointerWithGearColor,  ///< A knob's line pointer takes the gear's colour.
};
using TVectorWheelOptions = TSet<TVectorWheelOption>;

/// The numbers by which `SetColorByIndex` knows a colour: first the fill's two, which every vector wheel has, then
/// those of each kind of control, from `wcOwnColors` on.
enum TWheelColorIndex : uint8_t { wcFill, wcFillPressed, wcOwnColors };

/// One tick of the ruler.
struct TRulerStep {
  bool IsBig() const { return Size < 0; }

  /// From 0 to 1 along the range.
  float Position = 0;
  /// Negative for a big tick. The magnitude is a factor on the tick's length.
  float Size = 1;
};

class TBaseVectorWheel : public TCustomWheel {
 public:
  TVectorWheelOptions VectorOptions() const { return FVectorOptions; }
  void SetVectorOptions(TVectorWheelOptions options) { Restyle(FVectorOptions, options); }

  /// The big intervals of the ruler, and the small ones in each. With neither there is no ruler.
  int RulerBigSteps() const { return FRulerBigSteps; }
  int RulerSmallSteps() const { return FRulerSmallSteps; }
  void SetRulerBigSteps(int steps) { SetRulerSteps(steps, FRulerSmallSteps); }
  void SetRulerSmallSteps(int steps) { SetRulerSteps(FRulerBigSteps, steps); }
  void SetRulerSteps(int bigSteps, int smallSteps);
  /// By position. Empty until the control has been loaded or its steps have been set.
  const std::vector<TRulerStep>& RulerSteps() const { return FRulerSteps; }

  TColor RailColor() const { return FRailColor; }
  virtual void SetRailColor(TColor color) { Restyle(FRailColor, color); }
  /// Opaque: the shade of the rail's outline and of unlit ticks.
  TColor DarkRailColor() const;
  /// Whether a description of the control needs its rail colour.
  bool IsRailColorStored() const { return !FVectorOptions.Has(vwAutoRailColor); }
  TColor RailRingColor() const { return FRailRingColor; }
  virtual void SetRailRingColor(TColor color) { Restyle(FRailRingColor, color); }

  TColor FillColor() const { return FFillColor; }
  void SetFillColor(TColor color) { SetColorByIndex(wcFill, color); }
  /// A pressed colour is the one reached at full glow.
  TColor FillPressedColor() const { return FFillPressedColor; }
  void SetFillPressedColor(TColor color) { SetColorByIndex(wcFillPressed, color); }
  /// The one setter of every colour that has a number, and repaints, also when the colour stays as it was. A number
  /// that the control does not know sets nothing.
  virtual void SetColorByIndex(int index, TColor color);

  void SetPauses(std::vector<int> values) override;
  /// The value is on a pause that the present gesture respects.
  bool RestsOnPause() const { return IsOnPause() && !IgnoresPauses(); }

  TRect GetRect_Outside() const override { return FOutsideRect; }

  /// Works out again what follows from the size, the pauses and the styles. It runs after construction, loading, a
  /// resize and new pauses; whoever changes a style that paints further out calls it too.
  virtual void UpdateGeometry() {}

 protected:
  explicit TBaseVectorWheel(TComponent* owner) : TCustomWheel(owner) {}

  /// The setter of a property that only changes the picture.
  template <class T>
  void Restyle(T& field, T value) {
    field = value;
    Invalidate();
  }

  /// What the control stands on.
  TColor BackgroundColor() const;

  /// Both are opaque, and as far on their way to the pressed colour as the glow has come. The fill stays as it is while
  /// the value rests on a pause, and so does a colour whose pressed one is `clNone`.
  TColor GlowingFillColor(TColor restingColor) const;
  TColor GlowingColor(TColor restingColor, TColor pressedColor) const;

  /// Repaints what the control leaves and what it gains.
  void SetOutsideRect(const TRect& rect);

  /// Scaled sizes keep their parity, so that what was centred on whole pixels still is.
  static constexpr int WithParityOf(int size, int model) { return (size & ~1) | (model & 1); }

  /// Takes the pauses from the ruler, if the options ask for that.
  virtual void UpdateRulerPauses();

  void AfterConstruction() override;
  /// Builds the ruler and updates the geometry.
  void Loaded() override;
  void Resize() override;
  void ParentColorChanged(TColor parentColor) override;

 private:
  void BuildRulerTicks();
  void RulerTicksToPauses(bool bigOnly);

  TVectorWheelOptions FVectorOptions;
  int FRulerBigSteps = 8;
  int FRulerSmallSteps = 4;
  TColor FRailColor = 0;
  TColor FRailRingColor = 0;
  TColor FFillColor = 0;
  TColor FFillPressedColor = 0;
  std::vector<TRulerStep> FRulerSteps;
  TRect FOutsideRect;
};

}  // namespace evo
