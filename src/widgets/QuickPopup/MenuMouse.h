// An open menu's answers to the mouse, the wheel, and a finger or pen that stands in for the mouse.

#pragma once

#include <optional>

#include "classlib/Input.h"
#include "classlib/Win32.h"

namespace evo {

class TMenuSession;
class TQuickPopupMenuWindow;

class TMenuMouse {
 public:
  explicit TMenuMouse(TMenuSession& session) : FSession(session) {}

  /// Takes any mouse message of the thread, whichever window it is meant for.
  void HandleMessage(const MSG& message);

 private:
  void Move(const MSG& message);
  void MoveOver(TQuickPopupMenuWindow& window, TPoint point);
  void DragOver(TQuickPopupMenuWindow& window, TPoint point);
  void Press(const MSG& message, TMouseButton button);
  void Release(TPoint point, TShiftState shift);
  void Click(TPoint point, TShiftState shift);
  void Wheel(const MSG& message);
  void PressOutside(const MSG& message);

  TMenuSession& FSession;
  std::optional<TPoint> FLastPosition;
  /// Whether the left or right button has ever gone down over a menu window.
  bool FPressedInside = false;
};

}  // namespace evo
