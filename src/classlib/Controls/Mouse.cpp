// The mouse's way from a window to the control under it, and what that control makes of it.

#include <algorithm>

#include "classlib/Controls/Geometry.h"
#include "classlib/Controls/MouseTracker.h"
#include "classlib/Form.h"
#include "classlib/Menus.h"

namespace evo {
namespace {

using detail::Contains;

/// Where WM_CONTEXTMENU says the pointer is when the keyboard asked.
constexpr TPoint kNoPointer{-1, -1};

constexpr UINT AsSinglePress(UINT msg) {
  switch (msg) {
    case WM_LBUTTONDBLCLK: return WM_LBUTTONDOWN;
    case WM_RBUTTONDBLCLK: return WM_RBUTTONDOWN;
    case WM_MBUTTONDBLCLK: return WM_MBUTTONDOWN;
    default: return msg;
  }
}

constexpr TMouseButton PressedButton(UINT msg) {
  switch (msg) {
    case WM_RBUTTONDOWN: return mbRight;
    case WM_MBUTTONDOWN: return mbMiddle;
    case WM_XBUTTONDOWN: return mbX1;
    default: return mbLeft;
  }
}

bool TakesMouseAt(TControl& child, TPoint parentPos) {
  if (child.AsWinControl()) return Contains(child.BoundsRect(), parentPos);
  const TPoint pos = parentPos - child.BoundsRect().TopLeft();
  return Contains(child.ClientRect(), pos) && (child.IsDesigning() ? child.DesignHitTest(pos) : child.HitTest(pos));
}

}  // namespace

// The control

LRESULT TControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
  TMessage message{msg, wParam, lParam};
  WndProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  if (!FControlStyle.Has(csDoubleClicks)) message.Msg = AsSinglePress(message.Msg);
  HandleMessage(message);
}

void TControl::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      if (!FControlStyle.Has(csNoStdEvents)) MouseMove(message.Shift(), message.Pos().X, message.Pos().Y);
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return LeftButtonDown(message);
    case WM_LBUTTONUP: return LeftButtonUp(message);
    case WM_RBUTTONDOWN: return ButtonDown(mbRight, message);
    case WM_RBUTTONDBLCLK: return ButtonDown(mbRight, message, {ssDouble});
    case WM_RBUTTONUP: return RightButtonUp(message);
    case WM_MBUTTONDOWN: return ButtonDown(mbMiddle, message);
    case WM_MBUTTONDBLCLK: return ButtonDown(mbMiddle, message, {ssDouble});
    case WM_MBUTTONUP: return ButtonUp(mbMiddle, message);
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_XBUTTONUP: return XButton(message);
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: return WMMouseWheel(message);
    case WM_CONTEXTMENU: return ShowContextMenu(message);
    case WM_CANCELMODE:
      if (!AsWinControl()) return SetMouseCapture(false);
      [[fallthrough]];
    default: return DefaultHandler(message);
  }
}

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool capture) {
  if (capture != MouseCapture()) SetCaptureControl(capture ? this : nullptr);
}

void TControl::ButtonDown(TMouseButton button, const TMessage& message, TShiftState extraShift) {
  if (FControlStyle.Has(csNoStdEvents)) return;
  const TWatch alive(this);
  MouseDown(button, message.Shift() + extraShift, message.Pos().X, message.Pos().Y);
  // Noted only now: a capture that MouseDown itself hands on, to a menu for one, was not lost.
  if (alive && !FPressedButton && MouseCapture()) FPressedButton = button;
}

void TControl::ButtonUp(TMouseButton button, const TMessage& message) {
  if (FPressedButton == button) FPressedButton.reset();
  if (!FControlStyle.Has(csNoStdEvents)) MouseUp(button, message.Shift(), message.Pos().X, message.Pos().Y);
}

void TControl::LeftButtonDown(const TMessage& message) {
  const TWatch alive(this);
  if (FControlStyle.Has(csCaptureMouse)) SetMouseCapture(true);
  if (!alive) return;
  if (message.Msg == WM_LBUTTONDOWN) {
    FControlState.Put(csClicked, FControlStyle.Has(csClickEvents));
    return ButtonDown(mbLeft, message);
  }
  if (!FControlStyle.Has(csNoStdEvents)) DblClick();
  if (alive) ButtonDown(mbLeft, message, {ssDouble});
}

void TControl::LeftButtonUp(const TMessage& message) {
  const bool clicked =
      FControlState.Has(csClicked) && !FControlStyle.Has(csNoStdEvents) && Contains(ClientRect(), message.Pos());
  FControlState.Exclude(csClicked);
  if (FPressedButton == mbLeft) FPressedButton.reset();

  const TWatch alive(this);
  if (FControlStyle.Has(csCaptureMouse)) SetMouseCapture(false);
  if (alive && clicked) Click();
  if (alive) ButtonUp(mbLeft, message);
}

void TControl::RightButtonUp(TMessage& message) {
  const TWatch alive(this);
  ButtonUp(mbRight, message);
  // The system answers with WM_CONTEXTMENU.
  if (alive) DefaultHandler(message);
}

void TControl::XButton(TMessage& message) {
  const TWatch alive(this);
  DefaultHandler(message);
  const WORD number = GET_XBUTTON_WPARAM(message.WParam);
  if (!alive || (number != XBUTTON1 && number != XBUTTON2)) return;
  const TMouseButton button = number == XBUTTON1 ? mbX1 : mbX2;
  // The shift state is made as for every mouse message, so that a pen or touch origin is told here too.
  if (message.Msg == WM_XBUTTONUP) return ButtonUp(button, message);
  ButtonDown(button, message, message.Msg == WM_XBUTTONDBLCLK ? TShiftState{ssDouble} : TShiftState{});
}

void TControl::WMMouseWheel(TMessage& message) {
  TWheelMessage wheel{message.Shift(), GET_WHEEL_DELTA_WPARAM(message.WParam), message.Pos()};
  wheel.Shift.Put(ssDouble, message.Msg == WM_MOUSEHWHEEL);
  const TWatch alive(this);
  MouseWheelHandler(wheel);
  message.Result = wheel.Handled;
  if (alive && !wheel.Handled) DefaultHandler(message);
}

void TControl::MouseWheelHandler(TWheelMessage& wheel) {
  if (TForm* form = GetParentForm(FParent)) return form->MouseWheelHandler(wheel);
  TControl* target = this;
  if (const TWinControl* self = AsWinControl()) {
    if (TControl* focused = FindControl(GetFocus()); self->ContainsControl(focused)) target = focused;
    if (TControl* under = FindDragTarget(wheel.ScreenPos, false); self->ContainsControl(under)) target = under;
  }
  target->MouseWheelNotification(wheel);
}

void TControl::MouseWheelNotification(TWheelMessage& wheel) {
  if (wheel.Handled) return;
  const TWatch alive(this);
  if (wheel.FirstAsk(this)) wheel.Handled = DoMouseWheel(wheel.Shift, wheel.Delta, wheel.ScreenPos) || !alive;
  if (!wheel.Handled && FParent) FParent->MouseWheelNotification(wheel);
}

bool TControl::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
  bool handled = false;
  OnMouseWheel(this, shift, delta, screenPos, handled);
  return handled;
}

void TControl::ShowContextMenu(TMessage& message) {
  const bool byKeyboard = message.Pos() == kNoPointer;
  const TPoint pos = byKeyboard ? kNoPointer : ScreenToClient(message.Pos());
  if (!byKeyboard && !Contains(ClientRect(), pos)) return DefaultHandler(message);

  const TWatch alive(this);
  bool handled = false;
  DoContextPopup(pos, handled);
  message.Result = 1;
  if (!alive || handled) return;

  TPopupMenu* const menu = GetPopupMenu();
  if (!menu || !menu->AutoPopup()) {
    message.Result = 0;
    return DefaultHandler(message);
  }
  const TPoint screenPos = byKeyboard ? ClientOrigin() : message.Pos();
  menu->SetPopupComponent(this);
  menu->Popup(screenPos.X, screenPos.Y);
}

// The window

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const {
  const auto topmostOf = [&](const auto& children) -> TControl* {
    const auto found = std::ranges::find_if(children.rbegin(), children.rend(), [&](TControl* child) {
      return child->Visible() && (allowDisabled || child->Enabled()) && TakesMouseAt(*child, pos);
    });
    return found != children.rend() ? *found : nullptr;
  };
  TControl* const windowed = allowWinControls ? topmostOf(FWinControls) : nullptr;
  return windowed ? windowed : topmostOf(FGraphicControls);
}

TControl* TWinControl::MouseTarget(TPoint pos) {
  TControl* const child = ControlAtPos(pos, false);
  return child ? child : this;
}

void TWinControl::RouteMouseMessage(TMessage& message) {
  const TWatch alive(this);
  const bool captured = FHandle && GetCapture() == FHandle;
  const TWatch target(captured ? GetCaptureControl() : MouseTarget(message.Pos()));
  if (!captured) TMouseTracker::SetHover(target);
  if (!alive || !target) return;
  if (target == this) return TControl::WndProc(message);

  const TPoint pos = message.Pos() - target->BoundsRect().TopLeft();
  message.Result = target->Perform(message.Msg, message.WParam, PointToLParam(pos));
  if (alive && message.Msg == WM_RBUTTONUP && message.Result == 0) DefaultHandler(message);
}

// A window that lets the mouse through still takes it for its windowless children.
void TWinControl::RouteHitTest(TMessage& message) {
  TControl::WndProc(message);
  if (message.Result == HTTRANSPARENT && ControlAtPos(ScreenToClient(message.Pos()), false)) message.Result = HTCLIENT;
}

void TWinControl::WMMouseActivate(TMessage& message) {
  const TWatch alive(this);
  const TPoint screenPos = LParamToPoint(GetMessagePos());
  TMouseActivate answer = maDefault;
  const auto ask = [&](TControl& control) {
    const TPoint pos = control.ScreenToClient(screenPos);
    control.OnMouseActivate(&control, PressedButton(HIWORD(message.LParam)), KeyboardShiftState(), pos.X, pos.Y,
                            int16_t(LOWORD(message.LParam)), answer);
  };
  if (TControl* child = ControlAtPos(ScreenToClient(screenPos), false)) ask(*child);
  if (alive && answer == maDefault) ask(*this);
  message.Result = answer;
  if (alive && answer == maDefault) DefaultHandler(message);
}

void TWinControl::WMSetCursor(TMessage& message) {
  if (reinterpret_cast<HWND>(message.WParam) != FHandle || LOWORD(message.LParam) != HTCLIENT) {
    return DefaultHandler(message);
  }
  TMouseTracker::ApplyCursor(*MouseTarget(ScreenToClient(CursorPos())));
  message.Result = TRUE;
}

void TWinControl::WMContextMenu(TMessage& message) {
  const TWatch alive(this);
  TControl* const child = message.Pos() == kNoPointer ? nullptr : ControlAtPos(ScreenToClient(message.Pos()), false);
  if (child) message.Result = child->Perform(message.Msg, message.WParam, message.LParam);
  if (alive && message.Result == 0) ShowContextMenu(message);
}

}  // namespace evo
