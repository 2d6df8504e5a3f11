// What all editors of the process share: the context menu of their setting controls.

#pragma once

#include "classlib/DataModule.h"

namespace evo {

class TQuickMenuItem;
class TQuickPopupMenu;

class TSynthResModule : public TDataModule {
 public:
  using TDataModule::TDataModule;

  /// "Reset", and below it whatever the host offers for the parameter. The control that opens it belongs to a
  /// `TSynthEditorForm`, and has its parameter's index as its tag.
  TQuickPopupMenu* WheelMenu = nullptr;
  TQuickMenuItem* ResetMenu = nullptr;
  /// The separator below "Reset". Every popup hides it.
  TQuickMenuItem* N19 = nullptr;

 protected:
  void Describe() override;

 private:
  void SynthResModuleCreate(TObject* sender);
  void WheelMenuPopup(TObject* sender);
  void ResetMenuClick(TObject* sender);
  void EditEventsMenuClick(TObject* sender);
};

/// Made on first use, by the first editor's controls: an instance without an editor never needs it.
TSynthResModule& SynthResModule();
void FinalizeSynthResModule();

}  // namespace evo
