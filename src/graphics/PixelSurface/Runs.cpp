/*
 * Turns a shape's edges into pixel bounds and columns, limiting them before rounding so that
 * far-off values never reach the integer conversion.
 */
#include "graphics/PixelSurface/Runs.h"

#include "classlib/Rounding.h"

namespace evo {

TRect ShapeBox(const TPixelSurface& surface, double left, double top, double right, double bottom) {
  const TRect clip = surface.DrawableClip();
  const bool visible =
      left < right && top < bottom && left < clip.Right && right > clip.Left && top < clip.Bottom && bottom > clip.Top;
  if (!visible || !IppPrimitivesReady()) return {};
  // Pixel centres lie on whole coordinates: edges at 2.0 and 5.0 give Left 3 and Right 5, so
  // columns 3 and 4.
  const TRect box{Floor(std::max(left, clip.Left - 1.0)) + 1, Floor(std::max(top, clip.Top - 1.0)) + 1,
                  Ceil(std::min<double>(right, clip.Right)), Ceil(std::min<double>(bottom, clip.Bottom))};
  return box.IsEmpty() ? TRect{} : box;
}

int ColumnNear(const TRect& box, double x) {
  return x > box.Left - 1 ? Round(std::min<double>(x, box.Right)) : box.Left - 1;
}

}  // namespace evo
