// Scrolling a windowed control: its pixels in the host's window, and its children.

#pragma once

#include "classlib/WinControl.h"

namespace evo {

enum TExtentMode : uint8_t {
  emExact,
  emFromOrigin,  ///< The right and bottom edges are at least 0.
};

/// The box around the visible children that scroll, with their margins. Without any it is inside out.
TRect GetChildrenExtent(const TWinControl* control, TExtentMode mode);

/// Moves the children that scroll and are not aligned. Nothing that is composed is repainted: that is for
/// `ScrollControlRect`. `swpFlags` are added to those with which the windows are moved.
void ScrollChildren(TWinControl* control, int dx, int dy, UINT swpFlags = 0);

enum TScrollFlag : uint8_t {
  sfKeepUpdateRegion,  ///< What waits to be painted moves along.
  sfInvalidate,        ///< Repaints the rectangle instead of moving its pixels.
  sfNoClip,            ///< The rectangle is not narrowed to the control's visible part.
};
using TScrollFlags = TSet<TScrollFlag>;

/// Moves the pixels within a rectangle of the control, and has what that uncovers painted.
void ScrollControlRect(TWinControl* control, TRect rect, int dx, int dy, TScrollFlags flags);

}  // namespace evo
