#include "plugin/PlugHelper.h"

#include <utility>

#include "classlib/Application.h"
#include "classlib/WinControl.h"
#include "plugin/VP_NativePlug.h"
#include "plugin/VP_PlugHost.h"
#include "toolkit/AnimClock.h"

namespace evo {
namespace {

TPlugHelper* TheHelper = nullptr;

/// A part of a control, such as one tab of a row, has the hint of the whole.
const std::wstring& NearestHint(const TControl& control) {
  return control.Hint().empty() && control.Parent() ? NearestHint(*control.Parent()) : control.Hint();
}

}  // namespace

TPlugHelper::TPlugHelper() { Application().OnIdle = Bind<&TPlugHelper::ApplicationIdle>(this); }

TPlugHelper::~TPlugHelper() {
  TApplication& application = Application();
  application.OnIdle = nullptr;
  application.SetHandle(nullptr);
  application.OnGetMainFormHandle = nullptr;
  application.OnHint = nullptr;

  UnregisterAnimCallbacksOf(this);
  // The clock may outlive this library, and must not call into it for an instance that the host forgot to destroy.
  for (TNativeVantixPlug* plug : FLive) UnregisterAnimCallbacksOf(plug);
}

void TPlugHelper::RemoveInstance(TNativeVantixPlug& plug) {
  SetEditorShown(plug, false);
  FLive.Remove(&plug);
}

void TPlugHelper::SetEditorShown(TNativeVantixPlug& plug, bool shown) {
  const auto trackHoverHint = Bind<&TPlugHelper::TrackHoverHint>(this);
  if (shown) {
    if (FShown.IsEmpty()) RegisterAnimCallback(trackHoverHint, /*callNow=*/false);
    if (FShown.IndexOf(&plug) < 0) FShown.Add(&plug);
  } else {
    FShown.Remove(&plug);
    if (FShown.IsEmpty()) UnregisterAnimCallback(trackHoverHint);
  }
}

void TPlugHelper::AdoptHostWindows(TWindowHandle mainWindow, TWindowHandle applicationWindow) {
  FHostWindow = mainWindow;
  TApplication& application = Application();
  application.SetMainFormOnTaskBar(true);
  application.OnGetMainFormHandle = Bind<&TPlugHelper::GetMainFormHandle>(this);
  application.OnHint = Bind<&TPlugHelper::RouteHint>(this);
  application.SetHandle(applicationWindow);
  application.SetUpdatesHintWhenIdle(false);
}

void TPlugHelper::GetMainFormHandle(TWindowHandle& handle) { handle = FHostWindow; }

/// One of our modal loops has taken over from the host's, which therefore gets its idle steps from here.
void TPlugHelper::ApplicationIdle(TObject*, bool&) {
  if (!FLive.IsEmpty()) FLive[0]->Host().Dispatch(FLive[0]->Tag(), hoIdle);
}

/// The host's message loop gives the application object no idle steps, so the clock stands in for them.
void TPlugHelper::TrackHoverHint() {
  POINT cursor;
  if (GetCaptureControl() || !GetCursorPos(&cursor)) return;
  if (TControl* control = FindDragTarget(ToPoint(cursor), /*allowDisabled=*/true)) {
    Application().SetHintControl(control);
    Application().SetHint(NearestHint(*control));
  }
}

void TPlugHelper::RouteHint(TObject*) {
  if (!FShown.IsEmpty()) HintTarget().ShowHostHint(GetLongHint(Application().Hint()));
}

TNativeVantixPlug& TPlugHelper::HintTarget() const {
  if (auto* control = dynamic_cast<TControl*>(Application().HintControl())) {
    for (int index = FShown.Count() - 1; index > 0; --index) {
      if (FShown[index]->OwnsControl(*control)) return *FShown[index];
    }
  }
  return *FShown[0];
}

TPlugHelper& PlugHelper() { return *TheHelper; }

void InitPlugHelper() { TheHelper = new TPlugHelper(); }

void FinalizePlugHelper() { delete std::exchange(TheHelper, nullptr); }

}  // namespace evo
