// Nine-slice wallpapers, and the window border that is cut from one or else drawn as a bevel.

#pragma once

#include "classlib/Win32.h"

namespace evo {

class TControl;
class TDIB;
class TDIBmp;
class TWinControl;

/// The bitmap is drawn once up to its right and bottom margins, its middle repeats, and those margins close the area.
/// Without a bitmap, or when the margins do not fit into it or into the area, the area is filled plainly.
struct TWallpaperLayout {
  /// Whose colour is the plain fill.
  const TControl* Owner = nullptr;
  TDIBmp* Bitmap = nullptr;
  /// The margins that do not repeat.
  TRect Border;
  /// Of the bitmap's corner from the area's; not positive. The first columns and rows belong to the window's border.
  TPoint Offset;
};

/// Follows the bitmap's draw mode.
void PaintWallpaperDC(const TWallpaperLayout& layout, HDC dc, int width, int height);
/// Copies the bitmap. `fillAlpha` is for the plain fill only.
void PaintWallpaperDIB(const TWallpaperLayout& layout, TDIB& target, int width, int height, int fillAlpha);

/// How a border without wallpaper looks: black frames, then a bevel, then the colour.
struct TPlainBorder {
  int FrameCount = 1;
  TColor Color = 0;
};

/// Paints what lies around `client` in a window of that size.
void PaintBorderDC(HDC dc, TSize window, const TRect& client, TWallpaperLayout layout, const TPlainBorder& plain);
/// Answers WM_NCPAINT, whose wParam is `updateRegion`.
void PaintWindowBorder(const TWinControl* control, HRGN updateRegion, const TWallpaperLayout& layout,
                       const TPlainBorder& plain);

}  // namespace evo
