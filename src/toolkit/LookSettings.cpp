#include "toolkit/LookSettings.h"

#include <utility>

#include "support/QuickRegistry.h"
#include "toolkit/Hooks.h"
#include "toolkit/QuickDispMetrics.h"

namespace evo {
namespace {

int AnimationLevel = 2;
bool TransparentMenus = true;
bool HighVisibility = false;

}  // namespace

int FancyAnimations() { return AnimationLevel; }

void SetFancyAnimations(int level) {
  if (std::exchange(AnimationLevel, level) != level) CallHook(ToolkitHooks.FancyAnimationsChanged);
}

bool MenuTransparency() { return TransparentMenus; }

// The menus hear the setting even when it stays, since their animation also follows the compositor, which may have
// been turned on or off meanwhile.
void SetMenuTransparency(bool on) {
  TransparentMenus = on;
  CallHook(ToolkitHooks.MenuTransparencyChanged);
}

bool GlobalHighVisibility() { return HighVisibility; }

void SetGlobalHighVisibility(bool on) { HighVisibility = on; }

void ReadHighVisibility() {
  HighVisibility = TQuickRegIniFile().ReadInteger(kSharedGuiSettingsKey, L"High Visibility", HighVisibility) != 0;
}

}  // namespace evo
