// Window messages as a control sees them.
//
// What the base layer has to tell a control (its colour changed, the mouse entered it) is a virtual function. What
// Windows has to tell it is a message. Either way an override calls the inherited function where it wants the inherited
// handling:
//
//   void TScroller::HandleMessage(TMessage& message) {
//     switch (message.Msg) {
//       case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS; break;
//       case WM_SIZE:
//         TQuickBorderedControl::HandleMessage(message);
//         LayoutParts();
//         break;
//       default: TQuickBorderedControl::HandleMessage(message);
//     }
//   }
//
// A case of more than a few lines becomes a private function named after its message, `WMSize(message)`. Input can
// destroy the control that gets it: take a `TWatch` before going on after the inherited handling of a click or a key.

#pragma once

#include "classlib/Input.h"
#include "classlib/Win32.h"

namespace evo {

constexpr TPoint LParamToPoint(LPARAM packed) { return {int16_t(LOWORD(packed)), int16_t(HIWORD(packed))}; }
constexpr LPARAM PointToLParam(TPoint point) { return MAKELPARAM(point.X, point.Y); }

struct TMessage {
  UINT Msg = 0;
  /// Of a key message, the key or character. Handling that consumes it sets it to 0.
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;

  /// The point that lParam holds.
  constexpr TPoint Pos() const { return LParamToPoint(LParam); }
  /// The shift state of a mouse message.
  TShiftState Shift() const { return KeysToShiftState(LOWORD(WParam)); }
  /// The structure that lParam points to: `message.Data<WINDOWPOS>()`.
  template <class T>
  T& Data() const {
    return *reinterpret_cast<T*>(LParam);
  }
};

/// Before a windowed control handles a key message it is sent the reflected one, which looks for shortcuts and dialog
/// keys. An answer other than 0 consumes the key.
inline constexpr UINT CN_BASE = 0xBC00;
inline constexpr UINT CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
inline constexpr UINT CN_KEYUP = CN_BASE + WM_KEYUP;
inline constexpr UINT CN_CHAR = CN_BASE + WM_CHAR;
inline constexpr UINT CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
inline constexpr UINT CN_SYSCHAR = CN_BASE + WM_SYSCHAR;

/// Posted by `TForm::Release`; the form frees itself.
inline constexpr UINT CM_RELEASE = WM_APP + 1;
/// Posted when a window has lost the capture, to find the control that the pointer is over now.
inline constexpr UINT CM_REFRESHHOVER = WM_APP + 2;

/// Asks which of the system's pen and touch features a window turns off at a point.
inline constexpr UINT WM_TABLET_QUERYSYSTEMGESTURESTATUS = 0x02CC;

constexpr bool IsKeyMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }
constexpr bool IsReflectedKeyMessage(UINT msg) { return IsKeyMessage(msg - CN_BASE); }
constexpr bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSEHWHEEL; }
constexpr bool IsWheelMessage(UINT msg) { return msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL; }

}  // namespace evo
