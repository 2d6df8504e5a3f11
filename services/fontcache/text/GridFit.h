// Automatic hinting: bends an outline a little, so that its flat edges fall on pixel boundaries.
//
// Along one axis the edges are found and paired into stems. Some get a new position, and every other point is
// interpolated between them. The stems are fitted as they will be once synthetic weight has been added.

#pragma once

#include <span>

#include "services/fontcache/text/Outline.h"

namespace evo::text {

/// A level on which many letters end, such as the baseline or the x-height.
struct TZone {
  double Y = 0;
  double FittedY = 0;
  /// Whether letters end here with their tops or their bottoms.
  bool IsTop = false;
};

struct TFitScale {
  /// The em, in pixels.
  double Size = 0;
  /// How far weight will move each edge outward.
  double Growth = 0;
};

/// How far the first and the last stem of a glyph were moved to the right.
struct TSideShifts {
  double Left = 0;
  double Right = 0;
};

void FitHeights(TPolygons& shape, const TFitScale& scale, std::span<const TZone> zones);
TSideShifts FitStems(TPolygons& shape, const TFitScale& scale);

}  // namespace evo::text
