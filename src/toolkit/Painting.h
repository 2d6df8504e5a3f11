// The painting road: the only way by which a toolkit control's `Paint` reaches the screen or a bitmap.

#pragma once

#include "classlib/WinControl.h"

namespace evo {

class TDIB;

/// Handles WM_PAINT for a windowed control with a toolkit canvas. `dc` is null when the system asks.
void PaintControlTree(TWinControl* control, HDC dc);
/// Paints the control and all that is composed in it, at the bitmap's origin and within its clip.
void PaintControlTree(TWinControl* control, TDIB& bitmap);

/// Handles WM_PAINT for a windowless toolkit control, which gets one only where no host paints it.
void PaintWindowlessControl(TControl* control, HDC dc);

/// Paints the control's host, with all that is composed in it, so that the control's top left corner lands at (x, y).
/// No window is needed. Windows that paint themselves, other hosts among them, are left out.
void RenderHostToDIB(TControl* control, TDIB& bitmap, int x = 0, int y = 0);
/// Paints one windowless toolkit control alone, with `csPaintCopy`.
void RenderControlToDIBmp(TControl* control, TDIB& bitmap, int x = 0, int y = 0);

}  // namespace evo
