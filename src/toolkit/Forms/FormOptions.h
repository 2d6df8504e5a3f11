// The options of the toolkit's forms and of the wallpaper control.

#pragma once

#include "classlib/Set.h"

namespace evo {

enum TWPControlOption : uint8_t {
  wpPlainBackground,  ///< A skinned form fills its client area with its colour, not its wallpaper.
  wpNoFlickerSizing,
  wpWheelOnCapture,  ///< The wheel is routed also while a window has the mouse capture.
  wpSnapChildren,    ///< Child forms that touch an edge of the control stay there when it is resized.
  wpNoBorderAnimOnShow,
  wpNoFocusAnim,
  wpNoGlass,
  wpNoBlur,  ///< Has no effect.
  wpNoMaximizedBorder,
  wpSnapHResize,  ///< Under a parent's `wpSnapChildren`, the form's width follows the parent's.
  wpSnapVResize,  ///< Likewise its height.
  wpMovable,
  wpNoMoveFromClient,
};
using TWPControlOptions = TSet<TWPControlOption>;

}  // namespace evo
