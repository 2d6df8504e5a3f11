// The little arithmetic on rectangles that the controls need.

#pragma once

#include "classlib/Types.h"

namespace evo::detail {

constexpr bool Contains(const TRect& rect, TPoint point) {
  return rect.Left <= point.X && point.X < rect.Right && rect.Top <= point.Y && point.Y < rect.Bottom;
}

/// `sides` holds a width for each side.
constexpr TRect Grown(const TRect& rect, const TRect& sides) {
  return {rect.Left - sides.Left, rect.Top - sides.Top, rect.Right + sides.Right, rect.Bottom + sides.Bottom};
}

constexpr TRect Shrunk(const TRect& rect, const TRect& sides) {
  return {rect.Left + sides.Left, rect.Top + sides.Top, rect.Right - sides.Right, rect.Bottom - sides.Bottom};
}

}  // namespace evo::detail
