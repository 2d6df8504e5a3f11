#include "tests/kit/RealInput.h"

#include <vector>

#include "classlib/Control.h"
#include "tests/kit/Pump.h"

namespace evo {
namespace {

struct TButtonCodes {
  DWORD Down;
  DWORD Up;
  DWORD Data;
};

/// By `TMouseButton`.
constexpr TButtonCodes kButtons[] = {
    {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0},     {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0},
    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0}, {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1},
    {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2},
};

/// The system tells a double click by the presses' time stamps. With stamps of our own, the machine's load has no say.
DWORD PressTime = 0;

/// The Shift, Ctrl and Alt keys that are being held.
std::vector<INPUT> HeldModifiers;

// When the focus or the pointer enters a window, Wine takes the modifiers over from the display's own keyboard, where
// nobody holds them. So let that happen first, and then press them again, as a repeating key would.
void SettleModifiers() {
  GetPixel(TClientDC(), 0, 0);  // A round trip to the display, after which its events have arrived.
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
  for (INPUT& press : HeldModifiers) {
    if (GetAsyncKeyState(press.ki.wVk) >= 0) SendInput(1, &press, sizeof press);
  }
}

void NoteModifier(const INPUT& input) {
  if (input.type != INPUT_KEYBOARD || input.ki.wVk < VK_SHIFT || input.ki.wVk > VK_MENU) return;
  std::erase_if(HeldModifiers, [&](const INPUT& press) { return press.ki.wVk == input.ki.wVk; });
  if (!(input.ki.dwFlags & KEYEVENTF_KEYUP)) HeldModifiers.push_back(input);
}

void Send(INPUT input) {
  SettleModifiers();
  NoteModifier(input);
  SendInput(1, &input, sizeof input);
  if (!TScript::InStep()) PumpMessages();
}

void SendMouse(const MOUSEINPUT& mouse) { Send({.type = INPUT_MOUSE, .mi = mouse}); }

void SendKey(const KEYBDINPUT& key) { Send({.type = INPUT_KEYBOARD, .ki = key}); }

void SendVirtualKey(int virtualKey, DWORD flags) {
  // Without the mark these would be the keys of the number pad.
  const bool extended =
      (virtualKey >= VK_PRIOR && virtualKey <= VK_DOWN) || virtualKey == VK_INSERT || virtualKey == VK_DELETE;
  SendKey({.wVk = WORD(virtualKey),
           .wScan = WORD(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)),
           .dwFlags = flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0)});
}

void SendPress(TMouseButton button) {
  SendMouse({.mouseData = kButtons[button].Data, .dwFlags = kButtons[button].Down, .time = PressTime});
}

/// The middle of a pixel, on the scale of 65536 steps that spans the screen.
LONG ToAbsolute(int pixel, int screenMetric) {
  return MulDiv(2 * pixel + 1, 65536, 2 * GetSystemMetrics(screenMetric));
}

}  // namespace

TPoint CenterOf(const TControl& control) { return control.ClientToScreen({control.Width() / 2, control.Height() / 2}); }

void MoveMouse(TPoint screenPos) {
  SendMouse({.dx = ToAbsolute(screenPos.X, SM_CXSCREEN),
             .dy = ToAbsolute(screenPos.Y, SM_CYSCREEN),
             .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE});
}

void MoveMouseBy(int dx, int dy) { MoveMouse(CursorPos() + TPoint{dx, dy}); }

void PressMouse(TMouseButton button) {
  PressTime = std::max(GetTickCount(), PressTime + GetDoubleClickTime() + 1);
  SendPress(button);
}

void ReleaseMouse(TMouseButton button) {
  SendMouse({.mouseData = kButtons[button].Data, .dwFlags = kButtons[button].Up});
}

void ClickAt(TPoint screenPos, TMouseButton button) {
  MoveMouse(screenPos);
  PressMouse(button);
  ReleaseMouse(button);
}

void DoubleClickAt(TPoint screenPos, TMouseButton button) {
  ClickAt(screenPos, button);
  SendPress(button);
  ReleaseMouse(button);
}

void DragMouse(TPoint from, TPoint to, TMouseButton button, int steps) {
  MoveMouse(from);
  PressMouse(button);
  const TPoint way = to - from;
  for (int step = 1; step <= steps; ++step) MoveMouse(from + TPoint{way.X * step / steps, way.Y * step / steps});
  ReleaseMouse(button);
}

void TurnWheel(int notches, bool horizontal) {
  if (!horizontal) return SendMouse({.mouseData = DWORD(notches * WHEEL_DELTA), .dwFlags = MOUSEEVENTF_WHEEL});
  // Wine gives this wheel's position in client coordinates, so the message is made as Windows makes it.
  const WPARAM keysAndDelta = MAKEWPARAM(ShiftStateToKeys(KeyboardShiftState()), notches * WHEEL_DELTA);
  PostMessageW(WindowFromPoint(ToPOINT(CursorPos())), WM_MOUSEHWHEEL, keysAndDelta, PointToLParam(CursorPos()));
  if (!TScript::InStep()) PumpMessages();
}

void PressKey(int virtualKey) { SendVirtualKey(virtualKey, 0); }

void ReleaseKey(int virtualKey) { SendVirtualKey(virtualKey, KEYEVENTF_KEYUP); }

void TypeKey(int virtualKey) {
  PressKey(virtualKey);
  ReleaseKey(virtualKey);
}

void TypeText(std::wstring_view text) {
  constexpr int kPlain = 0;
  constexpr int kWithShift = 1;
  for (const wchar_t character : text) {
    const SHORT key = VkKeyScanW(character);
    if (HIBYTE(key) == kPlain) {
      TypeKey(LOBYTE(key));
    } else if (HIBYTE(key) == kWithShift) {
      const THeldKey shift(VK_SHIFT);
      TypeKey(LOBYTE(key));
    } else {
      SendKey({.wScan = character, .dwFlags = KEYEVENTF_UNICODE});
      SendKey({.wScan = character, .dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP});
    }
  }
}

}  // namespace evo
