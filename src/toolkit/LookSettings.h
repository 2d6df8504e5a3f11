// The user's preferences for animation and transparency. The smoothing factor is with the animation clock.

#pragma once

namespace evo {

/// 0 is none, 2 the default; 3 and more add flourishes.
int FancyAnimations();
void SetFancyAnimations(int level);

bool MenuTransparency();
void SetMenuTransparency(bool on);

}  // namespace evo
