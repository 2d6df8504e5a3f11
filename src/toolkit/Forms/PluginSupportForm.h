// The base of a plug-in's editor: a form without a frame, inside a window of the host. The host owns that window, the
// message loop, and the keyboard whenever no control of the editor has it.

#pragma once

#include "toolkit/Forms/CustomWPForm.h"
#include "toolkit/Forms/EmbeddedInput.h"

namespace evo {

class TPluginSupportForm : public TEmbeddedInput<TCustomWPForm> {
 public:
  explicit TPluginSupportForm(TComponent* owner);

  /// The host places the window.
  void ClampToWorkArea(int& /*left*/, int& /*top*/, int /*width*/, int /*height*/) const override {}
  /// Without an active control the focus goes to the host's window.
  void SetFocus() override;
  /// Fills the form with its colour. `OnPaint` does not fire.
  void Paint() override;

 protected:
  /// A reflected key goes to the focused control first.
  void WndProc(TMessage& message) override;
  /// Offers the key to the controls; Tab and the arrows do not move the focus.
  bool DialogKey(uint16_t key, LPARAM keyData) override { return TWinControl::DialogKey(key, keyData); }
};

/// Shows the form inside a foreign window. Null hides and detaches it.
void EmbedFormInWindow(TForm* form, HWND window);

}  // namespace evo
