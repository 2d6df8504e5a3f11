// The user's preferences for animation, transparency and contrast. The smoothing factor is with the animation clock.

#pragma once

namespace evo {

/// 0 is none, 2 the default; 3 and more add flourishes.
int FancyAnimations();
void SetFancyAnimations(int level);

bool MenuTransparency();
void SetMenuTransparency(bool on);

/// Whether buttons and menus take their high-visibility look.
bool GlobalHighVisibility();
void SetGlobalHighVisibility(bool on);
/// Takes it from the current user's settings, if they have it.
void ReadHighVisibility();

}  // namespace evo
