// The little arithmetic on rectangles that the controls need.

#pragma once

#include "classlib/Types.h"

namespace evo::detail {

constexpr bool Contains(const TRect& rect, TPoint point) {
  return rect.Left <= point.X && point.X < rect.Right && rect.Top <= point.Y && point.Y < rect.Bottom;
}

}  // namespace evo::detail
