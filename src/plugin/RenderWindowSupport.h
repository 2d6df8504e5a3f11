// A picture of a window's controls, for the host.

#pragma once

#include "plugin/VP_Def.h"

namespace evo {

class TWinControl;

/// Paints the control as the screen would show it, cut to the buffer, and fills in the size written. A form stands for
/// its first toolkit window. The control need not be showing; null does nothing.
void RenderWindowToBuffer(TWinControl* control, TSnapshot& snapshot);

}  // namespace evo
