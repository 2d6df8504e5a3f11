// Mouse buttons, the shift state that comes with every key and mouse event, and the cursor ids.

#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "classlib/Set.h"
#include "classlib/Types.h"

namespace evo {

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle, mbX1, mbX2 };

enum TShiftStateFlag : uint8_t {
  ssShift,
  ssAlt,
  ssCtrl,
  ssLeft,
  ssRight,
  ssMiddle,
  ssDouble,  ///< A double click; with a wheel event, the horizontal wheel.
  ssTouch,
  ssPen,
  ssCommand,  ///< The pen's barrel button; with `ssTouch`, an event that the toolkit made from a touch itself.
  ssHorizontal,
};
using TShiftState = TSet<TShiftStateFlag>;

/// Our additions to a mouse message's key-state word: a message that is posted again keeps its origin in them.
inline constexpr uint16_t MK_TOUCH = 0x4000;
inline constexpr uint16_t MK_PEN = 0x8000;

/// The shift state of the mouse message being handled: its key-state word, the Alt key and the pointer's origin.
TShiftState KeysToShiftState(uint16_t keys);
uint16_t ShiftStateToKeys(TShiftState shift);
/// The shift state of a key message, from its lParam.
TShiftState KeyDataToShiftState(intptr_t keyData);
/// The modifier keys and mouse buttons that are down.
TShiftState KeyboardShiftState();
/// What made the message being handled: `ssTouch`, `ssPen` with or without `ssCommand`, or nothing for the mouse.
TShiftState PointerOrigin();

class TControl;

/// A turn of either wheel, on its way to the control that takes it. However many roads lead through a control, it is
/// asked once, so that a control that acts on a turn without taking it acts once a notch.
struct TWheelMessage {
  TShiftState Shift;
  int Delta = 0;
  TPoint ScreenPos;
  bool Handled = false;
  std::vector<const TControl*> Asked;

  /// Notes the control as asked; false when it was asked already.
  bool FirstAsk(const TControl* control) {
    if (std::ranges::find(Asked, control) != Asked.end()) return false;
    Asked.push_back(control);
    return true;
  }
};

/// An index into the screen's cursor table. Positive ids are free for cursors of one's own.
using TCursor = int;

inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

}  // namespace evo
