// Which control the mouse is over and which has captured it. Windows knows either only of whole windows.

#pragma once

#include "classlib/Control.h"

namespace evo {

class TMouseTracker {
 public:
  static TControl* CaptureControl();
  static void SetCaptureControl(TControl* control);
  /// The window has lost the capture, for whatever reason.
  static void CaptureLost(TWinControl& window);

  /// Sends `MouseLeave` and `MouseEnter` if the control under the pointer has changed.
  static void SetHover(TControl* control);
  /// Asks the system where the pointer is, after a time in which no move was followed.
  static void RefreshHover();
  static void PointerLeft(TWinControl& window);
  /// The control can no longer be pointed at: neither it nor anything inside it keeps the capture or the hover.
  static void Withdraw(TControl& control);

  static void ApplyCursor(const TControl& control);
  /// Applies the cursor of the control that has the capture or is under the pointer, if there is one.
  static void RefreshCursor();

 private:
  static void EndPress(TControl& control);
  static void WatchForLeave();
};

}  // namespace evo
