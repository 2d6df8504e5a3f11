// The value control that the user drags: the base of knobs and sliders. It turns input into values, and keeps the two
// numbers that its descendants paint from, `Position` and `Glow`.
//
//   WheelValues.cpp     the properties, drags, pauses and steps
//   WheelMouse.cpp      presses, increment zones and auto-repeat
//   WheelTouch.cpp      touch and gestures
//   WheelAnimation.cpp  the glide, the glow and hovering

#pragma once

#include <optional>
#include <vector>

#include "controls/CommonQuickControls/CustomSelector.h"

namespace evo {

struct TTouchPoint;

enum TTrackBarOrientation : uint8_t { trHorizontal, trVertical };

/// Those without a comment have no effect on a vector knob or slider.
enum TWheelOption : uint8_t {
  wwAutoSize,           ///< A slider fits its length to whole ruler steps.
  wwCentered,           ///< The fill starts at the middle of the range.
  wwRight,              ///< The fill runs from the value to the end.
  wwEndless,            ///< One more than `Max` is `Min`.
  wwPause,              ///< The default value is the only pause.
  wwRulerPauses,        ///< The big ruler ticks are the pauses.
  wwRulerPauses_Small,  ///< All ruler ticks are.
  wwShowDisabled,       ///< The disabled look, and no glow.
  wwNoMouseRelocation,  ///< After a slider's drag the cursor is where it began, not on the handle.
  wwSmoothing,          ///< The display glides to a new value.
  wwTweakSmoothing,     ///< It does so for mouse drags and auto-repeat too.
  wwBorder,
  wwNoPress,
  wwIncMode,        ///< A press near either end of a vertical drag axis repeats steps.
  wwSliderIncMode,  ///< A press beside a slider's handle steps toward the pointer.
  wwNeedRelease,    ///< `OnRelease` ends a gesture that changed nothing too.
  wwDelayedChange,  ///< `OnRelease` also fires when a drag rests.
  wwNoVisSmoothing,
  wwInvalidateHandle,  ///< A slider repaints only around its handle.
  wwKnobBeforeMask,
  wwFixedMoveSpeed,   ///< Pen and touch drag at the mouse's rate.
  wwFlipOrientation,  ///< Swaps the drag axes.
  wwNoRightClick,     ///< A knob takes no value from a right click.
  wwBigLine,
  wwShadow,
};
using TWheelOptions = TSet<TWheelOption>;

/// 1 to 256.
using TSlowMotionDiv = uint16_t;

enum TPauseIndicatorMode : uint8_t {
  pimNone,
  pimIgnored,  ///< The control has indicators, but this gesture ignores the pauses.
  pimShown,
};

class TCustomWheel : public TCustomSelector {
 public:
  TWheelOptions Options() const { return FOptions; }
  void SetOptions(TWheelOptions options);

  /// Sixteenths of a value for each pixel of a drag, and for each step.
  int MoveSpeed() const { return FMoveSpeed; }
  void SetMoveSpeed(int speed) { FMoveSpeed = speed; }
  /// How many times finer a fine drag is.
  TSlowMotionDiv SlowMotionDiv() const { return FSlowMotionDiv; }
  void SetSlowMotionDiv(int divisor);
  /// The button meant for dragging. Holding the other one, or Ctrl, makes a drag fine.
  TMouseButton MouseButton() const { return FMouseButton; }
  void SetMouseButton(TMouseButton button);
  /// Gets the movement across the drag axis. Turns null when it is destroyed.
  TCustomWheel* LinkedWheel() const { return FLinkedWheel; }
  void SetLinkedWheel(TCustomWheel* wheel) { FLinkedWheel = wheel; }

  /// The pixels by which the hot rectangle reaches beyond each side.
  int HotSideX() const { return FHotSideX; }
  int HotSideY() const { return FHotSideY; }
  void SetHotSideX(int pixels);
  void SetHotSideY(int pixels);

  TFXWhen FXWhen() const { return FFXWhen; }
  void SetFXWhen(TFXWhen when) { FFXWhen = when; }
  TFXBlink FXBlink() const { return FFXBlink; }
  void SetFXBlink(TFXBlink blink) { FFXBlink = blink; }

  // Values

  void SetValueEx(int value, bool notify) override;
  void SetDefaultValue(int value) override;

  /// The values at which a drag holds for a while and a step stops: ascending, each once.
  const std::vector<int>& Pauses() const { return FPauses; }
  virtual void SetPauses(std::vector<int> values);
  bool IsOnPause() const;
  bool IsSmallRange() const { return Range() <= 32; }

  /// These two act as the user would. A step stops on the first pause in its way.
  virtual void StepBy(int steps);
  /// Up for a positive direction, else down; past the last pause, to the end of the range.
  void StepToPause(int direction);

  // What a descendant paints

  /// From 0 to 1, on its way to `DisplayTarget`.
  double Position() const { return FPosition; }
  double DisplayTarget() const { return PositionOf(Value()); }
  double PositionOf(int64_t value) const { return (double(value) - Min()) * FInvRangeDisplay; }
  /// From 0 to 1.
  float Glow() const { return FGlow; }
  bool Pressed() const { return FPressed; }
  /// Whether the present gesture passes over the pauses.
  bool IgnoresPauses() const { return FIgnorePauses; }
  bool ShowsEnabledLook() const { return !FOptions.Has(wwShowDisabled); }
  virtual TPauseIndicatorMode GetPauseIndicatorMode() const { return pimNone; }

  /// Sets the glow rising or falling. With `FX_OnDemand` nothing else does.
  void StartGlow(bool on);

  // Input

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;
  void DoTouch() override;
  void HandleGesture(const TGestureEventInfo& info, bool& handled) override;

  /// Starts a drag from the present value.
  virtual void BeginMove();
  /// Goes on by a distance in 96-PPI pixels; positive raises the value.
  virtual void MoveBy(double delta, TShiftState shift);

 protected:
  enum TDragState : uint8_t { dsIdle, dsMouseDrag, dsZoneRepeat, dsButtonRepeat, dsTouchDrag };
  enum TRepeatInterval : uint8_t { riPeriod, riFirstDelay };

  struct TPointedValue {
    int Value = 0;
    bool ContinuesAsDrag = false;
  };

  /// How deep the increment zones reach into a stretch of pixel rows, and how rows count toward the repeat's strength.
  struct TIncZones {
    /// The shallowest a zone becomes in a short stretch, in pixels.
    static constexpr int kLeastDepth = 4;

    int Top = 0;
    int Bottom = 0;
    int LeastDepth = 0;
    float CountsPerPixel = 1;
  };

  explicit TCustomWheel(TComponent* owner);

  TTrackBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation orientation) { FOrientation = orientation; }
  bool DragsVertically() const { return (FOrientation == trVertical) != FOptions.Has(wwFlipOrientation); }

  /// The steps from position 0 to position 1: an endless range has one more, from `Max` back to `Min`.
  int64_t DisplayRange() const { return Range() + FOptions.Has(wwEndless); }
  /// The value at a fraction of the way from `Min` to `Max`, which is clamped to 0..1.
  int ValueAtFraction(double fraction) const;
  /// The answer to `GetPauseIndicatorMode` for a style that draws indicators.
  TPauseIndicatorMode IndicatorModeOfPauses() const;

  /// Stores the displayed position and repaints.
  virtual void SetPosition(double position);
  /// The position or the glow has changed.
  virtual void InvalidateValue() { Invalidate(); }
  virtual void SetPressed(bool pressed);

  /// The value that a right click or a Ctrl+click sets.
  virtual std::optional<TPointedValue> ValueAtPoint(int /*x*/, int /*y*/) { return {}; }
  /// What a press at a coordinate of the drag axis would repeat: its sign is the direction, its size the strength, and
  /// 0 is a drag. Clears the repeat's target.
  virtual int GetIncZone(int pos);
  int ReadIncZones(const TIncZones& zones, int pos) const;
  /// In milliseconds.
  virtual int GetRepeatInterval(TRepeatInterval which) const;
  /// Takes one step and shortens the interval by the repeat's strength. The step may destroy the control.
  virtual void RepeatStep(int& interval);

  void SetMinMax(TRangeEnd end, int value) override;
  void BeforeDestruction() override;
  void Loaded() override;
  void UpdateHotRect() override;
  void ChangeScale(int multiplier, int divisor) override;
  void CursorChanged() override;
  void MouseEnter() override;
  void MouseLeave() override;

  double FPosition = 0;
  TDragState FDragState = dsIdle;
  /// The latest answer of `GetIncZone`, or what an X button repeats.
  int FRepeatCount = 0;
  /// Where a drag began; for auto-repeat, the target at which it stops. `kNoValue` is none.
  int FStartValue = kNoValue;

 private:
  /// A movement along the drag axis and across it. Up and right are positive.
  struct TDragStep {
    double Along = 0;
    double Across = 0;
  };

  // WheelValues.cpp
  void SetValueWrapped(int64_t value, bool notify, bool allowSmooth);
  std::optional<int> NextPause(bool upward) const;
  int64_t StepSize(int64_t steps) const;
  double UnitsPerValue() const;
  double DragPosOf(int value) const;
  double PauseLength() const;
  double WithoutPauses(double dragPos) const;
  void BeginLinkedMove();
  void MoveLinkedBy(TDragStep step, TShiftState shift);
  TDragStep OnDragAxes(double rightward, double upward) const;
  /// A pen or a finger has no key for a fine drag: it strays sideways instead, unless that moves a linked wheel.
  double SidewaysGain(double travel, double halvingTravel) const;
  bool OwesRelease() const;
  void DelayedReleaseTick(TObject* sender);
  /// For a gesture that fires its own release as it ends: no other is owed once it rests.
  void StopDelayedRelease();

  // WheelMouse.cpp
  bool IsResetClick(TMouseButton button, TShiftState shift) const;
  void ResetByClick(TMouseButton button, TShiftState shift, int x, int y);
  void JumpTo(int value, int x, int y);
  void BeginMouseGesture(TMouseButton button, TShiftState shift, TPoint point, bool afterJump);
  void ChooseRepeatCount(TMouseButton button, TShiftState shift);
  void BeginRepeat(TDragState state);
  void BeginMouseDrag();
  void FollowMouseDrag(TShiftState shift);
  void EndMouseGesture(TShiftState shift);
  void SetIgnorePauses(bool ignore);
  void RepeatTick(TObject* sender);
  void UpdateZoneCursor();

  // WheelTouch.cpp
  void BeginTouchDrag(TTouchPoint& point);
  void FollowTouchDrag(TTouchPoint& point);
  void EndTouchDrag();
  void FollowGesture(const TGestureEventInfo& info);

  // WheelAnimation.cpp
  void UpdateDisplay();
  void SmoothTick();
  void StopSmoothing();
  void GlowTick();
  bool PressHoldsGlow() const;
  void RaiseGlow();
  void LowerGlow();
  void SettleGlow();
  bool HoverGlowAllowed() const;

  TWheelOptions FOptions{wwAutoSize};
  int FMoveSpeed = 32;
  TSlowMotionDiv FSlowMotionDiv = 4;
  TMouseButton FMouseButton = mbLeft;
  TTrackBarOrientation FOrientation = trVertical;
  TFXWhen FFXWhen = FX_OnPress;
  TFXBlink FFXBlink = FX_NoBlink;
  int FHotSideX = 0;
  int FHotSideY = 0;
  TWatch<TCustomWheel> FLinkedWheel;
  std::vector<int> FPauses;
  double FInvRangeDisplay = 0;

  /// In drag units: `UnitsPerValue` for each value above `Min`, and `PauseLength` for each pause passed.
  double FDragPos = 0;
  /// Of a pen or touch drag, across the drag axis.
  double FSidewaysTravel = 0;
  /// What a zoom or a rotation last reported, as the length of a drag.
  double FGestureTravel = 0;
  TShiftState FFineMask{ssCtrl, ssRight};
  /// The control's own cursor, which an increment zone replaces for a while.
  TCursor FSavedCursor = crDefault;
  /// The drag began on a pause and has not moved yet.
  bool FOnPause = false;
  bool FIgnorePauses = false;
  bool FHoldsInfiniteDrag = false;
  bool FPressed = false;
  bool FHover = false;

  /// The value being entered is shown at once, whatever the options say.
  bool FJumping = false;
  bool FGlowRising = false;
  float FGlow = 0;
};

}  // namespace evo
