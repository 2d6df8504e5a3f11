// The edges and corners by which a form is resized.

#pragma once

#include <cstdint>

#include "classlib/Types.h"

namespace evo {

/// Numbered as the edges of WM_SIZING, so a corner is the sum of its two sides.
enum TSizingZone : int8_t {
  szNothing = -2,
  szMove = 0,
  szLeft,
  szRight,
  szTop,
  szTopLeft,
  szTopRight,
  szBottom,
  szBottomLeft,
  szBottomRight,
};

/// Each of the two is a side or `szMove`.
constexpr TSizingZone CombineZones(TSizingZone horizontal, TSizingZone vertical) {
  return TSizingZone(horizontal + vertical);
}

constexpr bool IsSizing(TSizingZone zone) { return zone > szMove; }
constexpr bool MovesLeft(TSizingZone zone) { return zone == szLeft || zone == szTopLeft || zone == szBottomLeft; }
constexpr bool MovesRight(TSizingZone zone) { return zone == szRight || zone == szTopRight || zone == szBottomRight; }
constexpr bool MovesTop(TSizingZone zone) { return zone == szTop || zone == szTopLeft || zone == szTopRight; }
constexpr bool MovesBottom(TSizingZone zone) { return zone >= szBottom; }

/// `rect` with the edges that the zone moves taken from `source`.
constexpr TRect WithMovingEdges(const TRect& rect, TSizingZone zone, const TRect& source) {
  return {(MovesLeft(zone) ? source : rect).Left, (MovesTop(zone) ? source : rect).Top,
          (MovesRight(zone) ? source : rect).Right, (MovesBottom(zone) ? source : rect).Bottom};
}

}  // namespace evo
