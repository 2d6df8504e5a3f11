// What the instances of one process share: who is alive, whose editor is shown, and the application object's hooks.

#pragma once

#include "plugin/VP_Def.h"
#include "support/QuickLists.h"

namespace evo {

class TNativeVantixPlug;
class TObject;

/// User-interface thread only.
class TPlugHelper {
 public:
  TPlugHelper();
  ~TPlugHelper();

  void AddInstance(TNativeVantixPlug& plug) { FLive.Add(&plug); }
  /// An instance whose editor is still shown counts as hidden first.
  void RemoveInstance(TNativeVantixPlug& plug);
  /// While any editor is shown, the hint of the control under the mouse is passed to the host.
  void SetEditorShown(TNativeVantixPlug& plug, bool shown);
  /// Makes the host's windows those of the application object, and takes over its hints.
  void AdoptHostWindows(TWindowHandle mainWindow, TWindowHandle applicationWindow);

 private:
  void GetMainFormHandle(TWindowHandle& handle);
  void ApplicationIdle(TObject* sender, bool& done);
  void TrackHoverHint();
  void RouteHint(TObject* sender);
  TNativeVantixPlug& HintTarget() const;

  TWindowHandle FHostWindow = nullptr;
  TQuickList<TNativeVantixPlug> FLive;
  TQuickList<TNativeVantixPlug> FShown;
};

/// Exists between InitPlugHelper and FinalizePlugHelper.
TPlugHelper& PlugHelper();

void InitPlugHelper();
void FinalizePlugHelper();

}  // namespace evo
