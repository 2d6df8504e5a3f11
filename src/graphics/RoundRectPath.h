// A rectangle with four separately shaped corners, as a path of the vector renderer.

#pragma once

#include <array>
#include <cstdint>

#include "classlib/Types.h"

namespace evo {

class TVectorRenderer;

/// From `ckArrowOutH` on, a corner is two curves that run close to the straight cut and ease into it, or into the
/// edges, over a length that the curve factor sets.
enum TCornerKind : uint8_t {
  ckCut,       ///< A straight line; with no extents, a square corner.
  ckCircular,  ///< A quarter ellipse at a curve factor of 1, and fuller below that.
  ckArrowOutH,
  ckArrowOutV,
  ckArrowInH,
  ckArrowInV,
  ckTwistH,
  ckTwistV,
  ckSkewH,
  ckSkewV,
  ckAltSkewH,
  ckAltSkewV,
  ckPadSoft,
  ckPad,
};

struct TPathCorner {
  /// How far the corner reaches along the top or bottom edge; negative to reach out of the rectangle.
  float HorizontalExtent = 0;
  /// The same along the left or right edge.
  float VerticalExtent = 0;
  float CurveFactor = 1;
  TCornerKind Kind = ckCut;
};

/// The order of `TRoundRectPath::Corners`.
enum TPathCornerIndex : uint8_t { pcTopLeft, pcTopRight, pcBottomRight, pcBottomLeft };

struct TRoundRectPath {
  TRectF Rect;
  std::array<TPathCorner, 4> Corners;

  /// Begins a path and adds the closed outline, clockwise; draws nothing.
  void AddTo(TVectorRenderer& renderer) const;
};

}  // namespace evo
