// The hidden-cursor drag of knobs, sliders and scrollers. The control gets pure movement, and the cursor wraps around
// inside its monitor, so no edge of the screen ends the drag. There is one in the process, on the user-interface
// thread.

#pragma once

#include "classlib/Input.h"

namespace evo {

class TControl;

/// Points are on the screen, in physical pixels where the system has them.
struct TInfiniteDragState {
  bool IsActive() const { return Start.X != kNoValue; }
  /// A pen or a finger is where it is: the cursor is neither wrapped nor brought back.
  bool IsPenOrTouch() const { return PressShift.HasAny({ssTouch, ssPen}); }

  /// Where the cursor will reappear. The dragging control may move it.
  TPoint Start{kNoValue, 0};
  TPoint Current;
  TPoint Delta;
  TShiftState PressShift;
  /// Of every movement: 3 for pen and touch, else 1. The dragging control may change it.
  int Multiplier = 1;
  /// Where a mouse drag keeps the cursor. Each drag finds it as it begins, since nothing reads it between drags.
  TRect WrapRect;
};

inline constinit TInfiniteDragState InfiniteDragState;

/// Hides the cursor. False, and nothing is changed, while another drag is active.
bool BeginInfiniteDrag(TControl* control, TPoint screenPoint, TShiftState shift);
/// For every mouse move of the drag.
void UpdateInfiniteDrag();
/// The movement that the last update found. Positive is to the left and upward.
inline TPoint InfiniteDragDelta() { return InfiniteDragState.Delta; }
/// Shows the cursor again at the start. False when no drag was active.
bool EndInfiniteDrag();

/// Converts a screen point to physical pixels for the control's outermost window.
void ControlPointToPhysical(TControl* control, TPoint& point);

}  // namespace evo
