// The buttons of a title bar.

#pragma once

#include "widgets/MyTransBtn/QuickBtn.h"

namespace evo {

enum TSysCommand : uint8_t {
  scNone,
  scSystemMenu,  ///< A double click closes the form.
  scMinimize,    ///< Minimises the application, if that owns the form.
  scMaximize,    ///< Maximises or restores a toolkit form.
  /// Collapses a toolkit form to its caption, or unfolds it. Its right edge stays; with the right button, its left one.
  scCaptionize,
  scHelp,
  scClose,
  scModalOk,
};

/// Runs a command on the form that owns it, and then `OnClick`.
class TSysBtn : public TQuickBtn {
 public:
  explicit TSysBtn(TComponent* owner);

  TSysCommand SysCommand() const { return FSysCommand; }
  void SetSysCommand(TSysCommand command);

  void Click() override;
  void DblClick() override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void RunCommand();
  void ToggleCaptionized(bool keepRight);

  TSysCommand FSysCommand = scNone;
};

}  // namespace evo
