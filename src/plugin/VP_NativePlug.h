// What every plug-in built on the class library shares: its editor, its message queue and its ties to the host's
// windows.

#pragma once

#include <string>

#include "plugin/PlugEditor.h"
#include "plugin/SideIO.h"
#include "plugin/VP_PathManager.h"
#include "plugin/VP_PlugClass.h"
#include "support/QuickLFLists.h"
#include "support/SoundProcs.h"

namespace evo {

class TControl;

/// Unless it says otherwise, everything here belongs to the user-interface thread.
class TNativeVantixPlug : public TVantixPlug {
 public:
  void DestroyPlug() noexcept override { delete this; }
  int64_t HostRequest(int32_t id, int64_t index, int64_t value) noexcept override;
  void HostIdle() noexcept override {}
  int64_t ReceiveEvent(int32_t, int32_t) noexcept override { return 0; }

  virtual void ShowHostHint(std::wstring_view text);
  /// The plug-in's long name and a backslash.
  virtual std::wstring GetPlugFolderName() const;
  /// Runs at every frame of the animation clock while it is hooked.
  virtual void DisplayIdle() {}

  /// Whether the control belongs to this instance's editor, or lies inside its window.
  bool OwnsControl(TControl& control) const;

  /// Any thread posts TPlugMessages here for the editor.
  TLFMsgHandler_MW& MessageQueue() { return FMessageQueue; }

 protected:
  TNativeVantixPlug(int64_t tag, TPlugHost& host, const TPlugInfo& info);
  virtual ~TNativeVantixPlug();

  /// Null when the instance has none.
  TPlugEditor* Editor() const { return FEditor.get(); }
  void SetEditor(TPlugEditorPtr editor) { FEditor = std::move(editor); }

  /// Answers whether DisplayIdle is hooked now. Without an animation clock it cannot be.
  bool SetDisplayIdleHooked(bool hooked);
  /// Hiding the editor then leaves DisplayIdle hooked.
  void SetIdleStaysHooked(bool stays) { FIdleStaysHooked = stays; }

 private:
  int64_t AnswerSharedRequest(int32_t id, int64_t index, int64_t value);
  void SetEditorShown(bool shown);
  void RenderSnapshot(TSnapshot* snapshot);

  TPlugEditorPtr FEditor;
  TAudioRenderer FAudioRenderer;
  std::wstring FHostText;
  bool FIdleStaysHooked = false;
  TLFMsgHandler_MW FMessageQueue{/*initialCount=*/4};
  TPathManagerWrapper FPathManager;
  TRegisteredSideIOList FSideInputs{*this, skInputs};
  TRegisteredSideIOList FSideOutputs{*this, skOutputs};
};

}  // namespace evo
