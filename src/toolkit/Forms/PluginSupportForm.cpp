#include "toolkit/Forms/PluginSupportForm.h"

#include "classlib/Colors.h"
#include "graphics/DIBmp.h"
#include "support/ColorTools.h"

namespace evo {

TPluginSupportForm::TPluginSupportForm(TComponent* owner) : TEmbeddedInput(owner) { ResetMinMax(); }

void TPluginSupportForm::SetFocus() {
  if (!ParentWindow() || ActiveControl()) return TEmbeddedInput::SetFocus();
  ::SetFocus(ParentWindow());
}

void TPluginSupportForm::Paint() {
  if (DIB()) DIB()->FillRect(GetLocalRect(this), ColorToPixel(ColorToRGB(Color())));
}

void TPluginSupportForm::WndProc(TMessage& message) {
  if (IsReflectedKeyMessage(message.Msg)) {
    const TWatch alive(this);
    TWinControl* const focused = FindControl(GetFocus());
    if (focused && focused != this) message.Result = focused->Perform(message.Msg, message.WParam, message.LParam);
    if (!alive || message.Result != 0) return;
  }
  TEmbeddedInput::WndProc(message);
}

void EmbedFormInWindow(TForm* form, HWND window) {
  const TWatch alive(form);
  if (!window) form->Hide();
  if (alive) form->SetParentWindow(window);
  if (alive && window) form->Show();
}

}  // namespace evo
