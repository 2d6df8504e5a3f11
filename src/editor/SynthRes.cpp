#include "editor/SynthRes.h"

#include <utility>

#include "editor/SynthForm.h"
#include "plugin/HostMenu.h"
#include "plugin/TestPlug.h"
#include "plugin/VP_PlugHost.h"
#include "widgets/MyTransBtn.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

constexpr TColor kMenuTint = 0x88837A;
/// "Reset" and the separator below it.
constexpr int kOwnItemCount = 2;

TSynthResModule* TheModule = nullptr;

/// Null once the editor is gone, which it may be by the time that a click arrives.
TTestPlug* PlugOf(const TComponent* control) {
  const auto* editor = control ? dynamic_cast<const TSynthEditorForm*>(control->Owner()) : nullptr;
  return editor ? &editor->Plug() : nullptr;
}

}  // namespace

void TSynthResModule::Describe() {
  OnCreate = Bind<&TSynthResModule::SynthResModuleCreate>(this);

  WheelMenu = Create<TQuickPopupMenu>(this);
  WheelMenu->SetAutoHotkeys(maManual);
  WheelMenu->SetAutoLineReduction(maManual);
  WheelMenu->OnPopup = Bind<&TSynthResModule::WheelMenuPopup>(this);
  ResetMenu = AddQuickMenuItem(WheelMenu->Items(), -1, L"&Reset", Bind<&TSynthResModule::ResetMenuClick>(this));
  N19 = AddQuickMenuItem(WheelMenu->Items(), -1, L"-");
}

void TSynthResModule::SynthResModuleCreate(TObject*) { DefaultMenuProp().TintColors(kMenuTint); }

void TSynthResModule::WheelMenuPopup(TObject*) {
  const TComponent* control = WheelMenu->PopupComponent();
  const TTestPlug* plug = PlugOf(control);
  if (!plug) return;
  WheelMenu->Items()->SetTag(control->Tag());
  AppendHostMenuItems(*plug, *WheelMenu->Items(), int(control->Tag()), kOwnItemCount,
                      Bind<&TSynthResModule::EditEventsMenuClick>(this));
}

void TSynthResModule::ResetMenuClick(TObject*) {
  TComponent* control = WheelMenu->PopupComponent();
  // A button is a value control too, and is asked for first, so that it is raised with its click.
  if (auto* button = dynamic_cast<TQuickBtn*>(control)) {
    button->SetDownAndClick(/*down=*/false, /*notify=*/true);
  } else if (auto* selector = dynamic_cast<TCustomSelector*>(control)) {
    selector->ResetToDefault();
  }
}

void TSynthResModule::EditEventsMenuClick(TObject* sender) {
  const TComponent* control = WheelMenu->PopupComponent();
  if (const TTestPlug* plug = PlugOf(control)) {
    plug->Host().Dispatch(plug->Tag(), hoRunMenuItem, control->Tag(), static_cast<TMenuItem*>(sender)->Tag());
  }
}

TSynthResModule& SynthResModule() {
  if (!TheModule) TheModule = Create<TSynthResModule>(nullptr);
  return *TheModule;
}

void FinalizeSynthResModule() {
  if (TSynthResModule* module = std::exchange(TheModule, nullptr)) module->Free();
}

}  // namespace evo
