// A touch screen for a machine that has none.

#pragma once

#include <optional>
#include <vector>

#include "toolkit/TouchTools.h"

namespace evo {

/// `action` is TOUCHEVENTF_DOWN, TOUCHEVENTF_MOVE or TOUCHEVENTF_UP.
TOUCHINPUT TouchInput(DWORD id, DWORD action, TPoint screenPos);

/// Stands in for the system's touch functions for as long as it lives.
class TFakeTouch {
 public:
  TFakeTouch();
  TFakeTouch(const TFakeTouch&) = delete;
  TFakeTouch& operator=(const TFakeTouch&) = delete;
  ~TFakeTouch();

  /// One WM_TOUCH.
  void Send(TWinControl& window, std::vector<TOUCHINPUT> inputs);
  /// Of messages sent, and not closed by their receiver.
  int OpenHandles() const { return FOpenHandles; }

  /// Where on the screen the window wants a touch to land: the nearest point of the area that won, if any was offered.
  std::optional<TPoint> HitTest(TWinControl& window, TPoint screenPos);
  /// Whether the window has asked for touch hit-testing.
  bool IsRegistered(TWinControl& window) const;

 private:
  TTouchApis FRealApis = TouchApis;
  std::vector<HWND> FRegistered;
  std::vector<TOUCHINPUT> FInputs;
  int FOpenHandles = 0;
};

}  // namespace evo
