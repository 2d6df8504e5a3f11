#include "toolkit/LookSettings.h"

#include <utility>

#include "toolkit/Hooks.h"

namespace evo {
namespace {

int AnimationLevel = 2;
bool TransparentMenus = true;

}  // namespace

int FancyAnimations() { return AnimationLevel; }

void SetFancyAnimations(int level) {
  if (std::exchange(AnimationLevel, level) != level) CallHook(ToolkitHooks.FancyAnimationsChanged);
}

bool MenuTransparency() { return TransparentMenus; }

void SetMenuTransparency(bool on) {
  if (std::exchange(TransparentMenus, on) != on) CallHook(ToolkitHooks.MenuTransparencyChanged);
}

}  // namespace evo
