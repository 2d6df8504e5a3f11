// Controls that write down what happens to them, and a form embedded in a host's window to put them on.

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "classlib/Form.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Printers.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"

namespace evo {

// Notes an event before it calls the base, because the base may run a handler that destroys the
// control, and the log with it.
template <class TBase>
class TProbe : public TBase {
 public:
  using TBase::TBase;

  /// The events since the last call, as in "enter down0 click up0".
  std::string TakeLog() { return std::exchange(FLog, {}); }

  // Stands in for the client area, so a test can make the control react beyond its bounds or in a
  // part of them.
  TRect ClientRect() const override { return HotRect.value_or(TBase::ClientRect()); }
  bool HitTest(TPoint) override { return Solid; }
  // Fills the full width and height, not ClientRect, so HotRect does not change what is painted.
  void Paint() override {
    this->Canvas()->Brush().SetColor(this->Color());
    this->Canvas()->FillRect({0, 0, this->Width(), this->Height()});
  }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    NoteButton("down", button, shift, {x, y});
    TBase::MouseDown(button, shift, x, y);
  }
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
    NoteButton("up", button, shift, {x, y});
    TBase::MouseUp(button, shift, x, y);
  }
  void Click() override {
    Note("click");
    TBase::Click();
  }
  // The base is not called, nor is it for enter and leave, so whatever it does there does not
  // happen in a probe.
  void DblClick() override { Note("double"); }

  std::optional<TRect> HotRect;
  bool Solid = true;
  LRESULT DialogCode = 0;
  wchar_t Accelerator = 0;
  TShiftState LastShift;
  TPoint LastPos;

 protected:
  void HandleMessage(TMessage& message) override {
    if (message.Msg == WM_GETDLGCODE) {
      // Lets a test choose which keys the control claims from dialog handling.
      message.Result = DialogCode;
    } else if (message.Msg == WM_NCHITTEST && !Solid) {
      // Makes Windows look for another window beneath, as HitTest does for the search among
      // controls.
      message.Result = HTTRANSPARENT;
    } else {
      TBase::HandleMessage(message);
    }
  }
  void MouseEnter() override { Note("enter"); }
  void MouseLeave() override { Note("leave"); }
  bool DialogChar(wchar_t character, LPARAM keyData) override {
    if (character != Accelerator) return TBase::DialogChar(character, keyData);
    Note("accelerator");
    // True claims the character; others go to the base.
    return true;
  }

 private:
  void Note(const std::string& event) { FLog += (FLog.empty() ? "" : " ") + event; }
  void NoteButton(const char* event, TMouseButton button, TShiftState shift, TPoint pos) {
    Note(event + std::to_string(button));
    LastShift = shift;
    LastPos = pos;
  }

  std::string FLog;
};

using TGraphicProbe = TProbe<TGraphicControl>;
using TWindowProbe = TProbe<TCustomControl>;

template <class T = TGraphicProbe>
T* Add(TWinControl* parent, const TRect& bounds) {
  T* const control = Create<T>(parent);
  // The bounds are set before the parent, so the control has its final place when it appears.
  control->SetBoundsRect(bounds);
  control->SetParent(parent);
  return control;
}

template <class T = TForm>
TOwned<T> MakeForm(const TRect& bounds = Bounds(0, 0, 400, 300)) {
  TOwned<T> form = CreateOwned<T>();
  // Without a border the client area is as large as the bounds.
  form->SetBorderStyle(fbsNone);
  form->SetBoundsRect(bounds);
  return form;
}

class TEmbeddedFormTest : public testing::Test {
 protected:
  TEmbeddedFormTest() { Host.Embed(*Form); }

  THostWindow Host;
  // Declared after Host, so the form is destroyed before the window it is embedded in.
  TOwned<TForm> Form = MakeForm();
};

}  // namespace evo
