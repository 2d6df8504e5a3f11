#include "support/WinTools.h"

#include "classlib/Form.h"
#include "classlib/Screen.h"
#include "support/VistaUtil.h"

namespace evo {
namespace {

struct TButtonMessages {
  UINT Up;
  UINT Down;
  WPARAM Keys;
};

/// By TMouseButton.
constexpr TButtonMessages kButtonMessages[] = {
    {WM_LBUTTONUP, WM_LBUTTONDOWN, MK_LBUTTON},
    {WM_RBUTTONUP, WM_RBUTTONDOWN, MK_RBUTTON},
    {WM_MBUTTONUP, WM_MBUTTONDOWN, MK_MBUTTON},
    {WM_XBUTTONUP, WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1)},
    {WM_XBUTTONUP, WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON2)},
};

bool HasSegoe = false;
TPoint LastClick;

/// A control whose window is not made yet shows nothing to hold back, and is not given a window for it.
bool HasVisibleWindow(const TWinControl* control) { return control->Visible() && control->HandleAllocated(); }

}  // namespace

void InitWinTools() { HasSegoe = Screen().HasFont(L"Segoe UI"); }

std::wstring_view UIFontFileName() { return HasSegoe ? L"segoeui" : L"arial"; }

bool IsKeyDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

TPoint LastClickPoint() { return LastClick; }

void SetLastClickPoint(int x, int y) { LastClick = {x, y}; }

void TransferMouseDown(TWinControl* from, TControl* to, TMouseButton button, TShiftState shift, int x, int y) {
  const TButtonMessages& messages = kButtonMessages[button];
  const WPARAM keys = messages.Keys | (shift.Has(ssCtrl) ? MK_CONTROL : 0) | (shift.Has(ssShift) ? MK_SHIFT : 0);

  // The release may free either control.
  const TPoint onScreen = from->ClientToScreen({x, y});
  const TWatch receiver(to);
  from->Perform(messages.Up, keys, PointToLParam({x, y}));
  if (receiver) receiver->Perform(messages.Down, keys, PointToLParam(receiver->ScreenToClient(onScreen)));
}

void SendMouseMoveAtCursor(TControl* control) {
  POINT cursor;
  if (GetCursorPos(&cursor)) control->Perform(WM_MOUSEMOVE, 0, PointToLParam(control->ScreenToClient(ToPoint(cursor))));
}

void RefreshCursorPos() {
  const bool isPhysical = VistaApis.GetPhysicalCursorPos && VistaApis.SetPhysicalCursorPos;
  const auto getPosition = isPhysical ? VistaApis.GetPhysicalCursorPos : GetCursorPos;
  const auto setPosition = isPhysical ? VistaApis.SetPhysicalCursorPos : SetCursorPos;
  if (POINT cursor; getPosition(&cursor)) setPosition(cursor.x, cursor.y);
}

void RemovePendingMessage(UINT first, UINT last, HWND window) {
  MSG message;
  if (PeekMessageW(&message, window, first, last, PM_REMOVE) && message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
  }
}

void RemovePendingMouseMove(HWND window) { RemovePendingMessage(WM_MOUSEMOVE, WM_MOUSEMOVE, window); }

void PumpPaintMessages(int count) {
  for (MSG message; count > 0 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT); --count) {
    // The system hands out a waiting WM_QUIT whatever the filter; it goes back for the host's loop.
    if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
    DispatchMessageW(&message);
  }
}

bool GetMinimizeAnimation() {
  ANIMATIONINFO info{.cbSize = sizeof info};
  return SystemParametersInfoW(SPI_GETANIMATION, sizeof info, &info, 0) && info.iMinAnimate != 0;
}

void SetMinimizeAnimation(bool animate) {
  ANIMATIONINFO info{.cbSize = sizeof info, .iMinAnimate = animate};
  SystemParametersInfoW(SPI_SETANIMATION, sizeof info, &info, 0);
}

void BeginNoRedraw(TWinControl* control) {
  if (HasVisibleWindow(control)) SendMessageW(control->Handle(), WM_SETREDRAW, FALSE, 0);
}

void EndNoRedraw(TWinControl* control, UINT redrawFlags) {
  if (!HasVisibleWindow(control)) return;
  SendMessageW(control->Handle(), WM_SETREDRAW, TRUE, 0);
  RedrawWindow(control->Handle(), nullptr, nullptr, redrawFlags);
}

void RefreshWindowFrame(const TWinControl* control) {
  if (!control->HandleAllocated()) return;
  SetWindowPos(control->WindowHandle(), nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOSENDCHANGING);
}

TForm* FindParentForm(TControl* control) { return GetParentForm(control, false); }

}  // namespace evo
