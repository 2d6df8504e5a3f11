#include "toolkit/Forms/GlassForm.h"

#include "graphics/DIBmp.h"
#include "support/ColorTools.h"

namespace evo {

TChildVectorForm::TChildVectorForm(TComponent* owner) : TVectorForm(owner) {
  SetTabStop(true);
  SetOptions(Options() + wpNoFlickerSizing);
}

void TChildVectorForm::HandleMessage(TMessage& message) {
  if (Parent() && message.Msg == WM_SETFOCUS) return WMSetFocus(message);
  if (Parent() && message.Msg == WM_SIZE) return WMSize(message);
  TVectorForm::HandleMessage(message);
}

// The class library's window procedure has made the form its parent form's focused control on the way in.
void TChildVectorForm::WMSetFocus(TMessage& message) {
  const TWatch alive(this);
  DeactivateSiblingForms(Parent(), this);
  if (!alive) return;
  SetActive(true);
  Activate();
  if (alive) Perform(WM_NCACTIVATE, TRUE);
  if (alive && IsWindowVisible(WindowHandle())) BringToFront();
  if (alive) TVectorForm::HandleMessage(message);
}

void TChildVectorForm::WMSize(TMessage& message) {
  const TWatch alive(this);
  TVectorForm::HandleMessage(message);
  if (!alive) return;
  SetAnchors(message.WParam == SIZE_MAXIMIZED ? TAnchors{akLeft, akTop, akRight, akBottom} : TAnchors{akLeft, akTop});
}

void TBaseGlassForm::SetOpacity(uint8_t opacity) {
  FOpacity = opacity;
  InvalidateForm();
}

void TBaseGlassForm::Paint() {
  if (!DIB()) return;
  const TWatch alive(this);
  DIB()->FillRect(ClientRect(), ColorToPixel(GetFocusFrameColor().Color));
  OnPaint(this);
  if (alive) DIB()->ScaleColors(ClientRect(), OpacityFactor());
}

}  // namespace evo
