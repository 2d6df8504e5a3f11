// What every form with a title bar needs but its look: the link to that bar, the focus among child forms, and
// cancelling a modal dialog by a right click outside it.

#pragma once

#include "toolkit/Forms/CaptionBar.h"
#include "toolkit/Forms/CustomWPForm.h"

namespace evo {

class TUnpaintedWPForm : public TCustomWPForm {
 public:
  explicit TUnpaintedWPForm(TComponent* owner) : TCustomWPForm(owner) {}

  /// Null for a form without one. The bar sets the link when it is created, and clears it before it is destroyed.
  TCaptionBar* CaptionBar() const { return FCaptionBar; }
  void SetCaptionBar(TCaptionBar* bar) { FCaptionBar = bar; }

  /// Whether a right-button press in a non-client area of any window of the thread cancels the form while it is modal.
  bool CancelOnNCRightClick() const { return FCancelOnNCRightClick; }
  void SetCancelOnNCRightClick(bool cancel) { FCancelOnNCRightClick = cancel; }

  /// The form no longer stays on top.
  TModalResult ShowModal() override;
  void Activate() override;
  void Deactivate() override;
  void SetFocus() override;
  void GetTabOrderList(std::vector<TWinControl*>& list) override;

 protected:
  void HandleMessage(TMessage& message) override;
  void TextChanged() override;
  void DoShow() override;
  void DoHide() override;

 private:
  bool IsOutermostModal() const;

  TCaptionBar* FCaptionBar = nullptr;
  bool FCancelOnNCRightClick = true;
};

/// Whether the mouse hook that watches for that right click is installed.
bool IsModalMouseHookInstalled();
/// Also at shut-down, so that the host never calls into a library that is gone.
void RemoveModalMouseHook();

}  // namespace evo
