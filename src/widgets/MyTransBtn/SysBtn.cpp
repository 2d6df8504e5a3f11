/*
 * Runs a title bar command on the form that owns the button. A left click passes through `Click`,
 * which runs the command before the inherited handling; the system menu instead closes the form on
 * a double click. Commands and inherited handlers may destroy the button, so the methods test a
 * watch before going on.
 */
#include "widgets/MyTransBtn/SysBtn.h"

#include "classlib/Application.h"
#include "toolkit/Forms/CustomWPForm.h"

namespace evo {

TSysBtn::TSysBtn(TComponent* owner) : TQuickBtn(owner) {
  SetStayDown(false);
  // Goes through the setter so that `csDoubleClicks` is set along with the command.
  SetSysCommand(scSystemMenu);
}

void TSysBtn::SetSysCommand(TSysCommand command) {
  FSysCommand = command;
  // Without this style a quick second press counts as another click, so fast clicks on a toggling
  // command each take effect.
  ControlStyle().Put(csDoubleClicks, command == scSystemMenu);
}

void TSysBtn::Click() {
  const TWatch alive(this);
  RunCommand();
  if (alive) TQuickBtn::Click();
}

void TSysBtn::RunCommand() {
  auto* const form = dynamic_cast<TForm*>(Owner());
  if (!form) return;
  switch (FSysCommand) {
    case scNone:
    case scSystemMenu: break;
    case scMinimize:
      if (form->Owner() == &Application()) Application().Minimize();
      break;
    case scMaximize:
      if (auto* framed = dynamic_cast<TCustomWPForm*>(form)) framed->SetMaximized(!framed->Maximized());
      break;
    case scCaptionize: ToggleCaptionized(true); break;
    // Posted, not sent, so that help mode starts after this click has been handled.
    case scHelp: PostMessageW(form->Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0); break;
    case scClose: form->Close(); break;
    case scModalOk: form->SetModalResult(mrOk); break;
  }
}

void TSysBtn::ToggleCaptionized(bool keepRight) {
  if (auto* form = dynamic_cast<TCustomWPForm*>(Owner())) form->SetCaptionized(!form->Captionized(), keepRight);
}

void TSysBtn::DblClick() {
  const TWatch alive(this);
  TQuickBtn::DblClick();
  if (!alive || FSysCommand != scSystemMenu) return;
  if (auto* form = dynamic_cast<TForm*>(Owner())) form->Close();
}

void TSysBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  // The left button gets here through `Click`, which keeps the right edge instead.
  if (button == mbRight && FSysCommand == scCaptionize) ToggleCaptionized(false);
  if (alive) TQuickBtn::MouseUp(button, shift, x, y);
  if (!alive || (FSysCommand != scMaximize && FSysCommand != scCaptionize)) return;
  // The button may have moved away from under the pointer.
  RefreshHot();
  FinishEffect();
}

}  // namespace evo
