// Mouse and key input that takes the system's own road, through SendInput. Points are on the screen.
// Each function pumps until its input has been handled, except inside a step of a `TScript`.

#pragma once

#include <string_view>

#include "classlib/Input.h"
#include "classlib/Win32.h"

namespace evo {

class TControl;

/// The middle of the control, on the screen.
TPoint CenterOf(const TControl& control);

void MoveMouse(TPoint screenPos);
/// From wherever the pointer is now, which a drag may have changed.
void MoveMouseBy(int dx, int dy);
/// Never counts as the second press of a double click.
void PressMouse(TMouseButton button = mbLeft);
void ReleaseMouse(TMouseButton button = mbLeft);
void ClickAt(TPoint screenPos, TMouseButton button = mbLeft);
void DoubleClickAt(TPoint screenPos, TMouseButton button = mbLeft);
/// Presses, moves in even steps and releases.
void DragMouse(TPoint from, TPoint to, TMouseButton button = mbLeft, int steps = 4);
/// Positive is away from the user, or to the right.
void TurnWheel(int notches, bool horizontal = false);

void PressKey(int virtualKey);
void ReleaseKey(int virtualKey);
void TypeKey(int virtualKey);
void TypeText(std::wstring_view text);

/// Holds a key down for the length of a scope: `const THeldKey shift(VK_SHIFT);`
class [[nodiscard]] THeldKey {
 public:
  explicit THeldKey(int virtualKey) : FKey(virtualKey) { PressKey(virtualKey); }
  THeldKey(const THeldKey&) = delete;
  THeldKey& operator=(const THeldKey&) = delete;
  ~THeldKey() { ReleaseKey(FKey); }

 private:
  int FKey;
};

}  // namespace evo
