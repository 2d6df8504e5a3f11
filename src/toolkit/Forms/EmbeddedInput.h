// Keys and the wheel for a window that stands for a form inside somebody else's window.

#pragma once

#include "classlib/ScopeExit.h"
#include "toolkit/ControlTools.h"

namespace evo {

/// The wheel goes to the control under the pointer and never on to the host; while any window has the mouse capture it
/// is dropped. A reflected key that comes by itself, as a host may send it, reaches `OnKeyDown` and `OnKeyUp`.
template <class TBase>
class TEmbeddedInput : public TBase {
 public:
  void MouseWheelHandler(TWheelMessage& wheel) override {
    if (wheel.Handled) return;
    const TWatch alive(this);
    if (!GetCapture()) {
      RouteMouseWheel(this, wheel, wrDirect);
      if (alive && !wheel.Handled) TWinControl::MouseWheelHandler(wheel);
    }
    wheel.Handled = true;
  }

  void MouseWheelNotification(TWheelMessage& wheel) override {
    if (wheel.Handled || this->ControlState().Has(csWheeling)) return;
    const TWatch alive(this);
    if (!GetCapture()) {
      // From under the pointer the wheel rises to this window again, where the state stops it.
      const TControlStateScope routing(this, csWheeling);
      RouteMouseWheel(this, wheel, wrNotification);
      if (alive && !wheel.Handled && wheel.FirstAsk(this))
        this->DoMouseWheel(wheel.Shift, wheel.Delta, wheel.ScreenPos);
    }
    wheel.Handled = true;
  }

 protected:
  explicit TEmbeddedInput(TComponent* owner) : TBase(owner) {}

  void WndProc(TMessage& message) override {
    if (!IsKeyMessage(message.Msg)) return TBase::WndProc(message);
    const TWatch alive(this);
    const TScopeExit restore([&, outer = std::exchange(FInKeyMessage, true)] {
      if (alive) FInKeyMessage = outer;
    });
    TBase::WndProc(message);
  }

  void HandleMessage(TMessage& message) override {
    // The key message that follows its reflection fires the event itself.
    if ((message.Msg != CN_KEYDOWN && message.Msg != CN_KEYUP) || FInKeyMessage) return TBase::HandleMessage(message);
    const TWatch alive(this);
    TBase::HandleMessage(message);
    if (!alive || message.Result != 0) return;
    message.Result = message.Msg == CN_KEYDOWN ? this->DoKeyDown(message) : this->DoKeyUp(message);
  }

 private:
  bool FInKeyMessage = false;
};

}  // namespace evo
