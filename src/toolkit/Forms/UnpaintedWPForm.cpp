#include "toolkit/Forms/UnpaintedWPForm.h"

#include "classlib/Application.h"
#include "classlib/Exceptions.h"
#include "classlib/ScopeExit.h"
#include "classlib/Screen.h"

namespace evo {
namespace {

constinit THook ModalMouseHook;

void CancelActiveForm() {
  auto* form = dynamic_cast<TUnpaintedWPForm*>(Screen().ActiveForm());
  if (form && form->CancelOnNCRightClick()) form->SetModalResult(mrCancel);
}

LRESULT CALLBACK ModalMouseProc(int code, WPARAM msg, LPARAM details) {
  if (code == HC_ACTION && msg == WM_NCRBUTTONDOWN) Guarded(CancelActiveForm);
  return CallNextHookEx(nullptr, code, msg, details);
}

}  // namespace

bool IsModalMouseHookInstalled() { return ModalMouseHook != nullptr; }

void RemoveModalMouseHook() { ModalMouseHook.reset(); }

// Only the modal form itself, so that a form that comes and goes above it does not take its watch away.
bool TUnpaintedWPForm::IsOutermostModal() const { return IsModal() && Application().ModalLevel() == 1; }

TModalResult TUnpaintedWPForm::ShowModal() {
  SetFormStyle(fsNormal);
  // The form is hidden, and so deactivated, only once it is no longer modal.
  const TScopeExit unhook([outermost = Application().ModalLevel() == 0] {
    if (outermost) RemoveModalMouseHook();
  });
  return TCustomWPForm::ShowModal();
}

void TUnpaintedWPForm::Activate() {
  const TWatch alive(this);
  TCustomWPForm::Activate();
  if (alive && IsOutermostModal() && !ModalMouseHook) {
    ModalMouseHook.reset(SetWindowsHookExW(WH_MOUSE, ModalMouseProc, nullptr, GetCurrentThreadId()));
  }
}

void TUnpaintedWPForm::Deactivate() {
  if (IsOutermostModal()) RemoveModalMouseHook();
  TCustomWPForm::Deactivate();
}

void TUnpaintedWPForm::TextChanged() {
  TCustomWPForm::TextChanged();
  if (FCaptionBar) FCaptionBar->BarControl().SetCaption(Caption());
}

void TUnpaintedWPForm::HandleMessage(TMessage& message) {
  if (message.Msg != WM_MOUSEACTIVATE) return TCustomWPForm::HandleMessage(message);
  if (!Active()) FocusOnClick();
}

// As a child of another control

void TUnpaintedWPForm::DoShow() {
  const TWatch alive(this);
  TCustomWPForm::DoShow();
  if (!alive || !Parent() || QuickFlags().Has(qfNoActivate)) return;
  FocusOnClick();
  if (TForm* outer = alive ? GetParentForm(Parent()) : nullptr) outer->SetActiveControl(this);
}

void TUnpaintedWPForm::DoHide() {
  const TWatch alive(this);
  TCustomWPForm::DoHide();
  if (alive) FocusSiblingForm();
}

void TUnpaintedWPForm::SetFocus() {
  const TWatch alive(this);
  if (Parent() && !Active() && HandleAllocated()) ::SetFocus(WindowHandle());
  if (alive) TCustomWPForm::SetFocus();
}

void TUnpaintedWPForm::GetTabOrderList(std::vector<TWinControl*>& list) {
  if (!Parent() || Screen().ActiveControl() != this) TCustomWPForm::GetTabOrderList(list);
}

}  // namespace evo
