// An instance with the real editor, on a clock that the test steps.

#pragma once

#include <gtest/gtest.h>

#include "editor/SynthForm.h"
#include "host/hosting/PlugLibrary.h"
#include "plugin/TestPlug.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RecordingHost.h"

namespace evo {

// Opens the editor in a host window, steps the clock until nothing moves and empties the host's
// list of calls, so that a test starts at rest and sees just what it causes itself. An animation
// is recognised by clock callbacks beyond the number counted right after opening. FPlug is
// declared after the clock, the window and the host, and is therefore destroyed before them.
class TEditorTest : public testing::Test {
 protected:
  TEditorTest() {
    FHost.Attach(*FPlug);
    FPlug->HostRequest(hrShowEditor, 0, AsArgument(FWindow.Handle()));
    FIdleCallbacks = FClock.CallbackCount();
    Settle();
    FHost.TakeCalls();
  }

  static TSynthEditorForm& Editor() { return *LatestEditor; }

  bool IsAnimating() const { return FClock.CallbackCount() > FIdleCallbacks; }

  /// Answers the frames that it took.
  int Settle() {
    constexpr int kMostFrames = 5000;
    int frames = 0;
    // One frame is stepped before the first check, so the answer is at least 1. The limit ends the
    // loop if an animation never stops.
    do FClock.Step();
    while (++frames < kMostFrames && IsAnimating());
    EXPECT_FALSE(IsAnimating());
    return frames;
  }

  void Automate(TTarget target, TSetting setting, int32_t value) {
    FPlug->ParamAccess(ParamIndex(target, setting), value, pfStore | pfShow);
  }

  void Resize(int width, int height) {
    SetWindowPos(FPlug->EditorWindow(), nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

  TManualClock FClock;
  THostWindow FWindow;
  TRecordingHost FHost;
  TPlugPtr FPlug{new TTestPlug(1, FHost, CreateAndRemember)};

 private:
  static TPlugEditorPtr CreateAndRemember(TTestPlug& plug) {
    TPlugEditorPtr editor = CreateSynthEditor(plug);
    LatestEditor = static_cast<TSynthEditorForm*>(editor.get());
    return editor;
  }

  static inline TSynthEditorForm* LatestEditor = nullptr;
  int FIdleCallbacks = 0;
};

}  // namespace evo
