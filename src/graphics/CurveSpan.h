// Follows a curve that is drawn column by column with `VSpanAA`.

#pragma once

#include "classlib/Set.h"

namespace evo {

enum TCurveSpanFlag : uint8_t {
  cfStart,     ///< The first column of a curve.
  cfDetached,  ///< The column is not joined to the one before.
};
using TCurveSpanFlags = TSet<TCurveSpanFlag>;

/// After each `Advance`: `dib.VSpanAA(x, span.OuterTop, span.Top, span.OuterBottom, span.Bottom, ...)`.
struct TCurveSpan {
  /// The span of the column before: the fades run between its ends and the current ones.
  float OuterTop = 0;
  float OuterBottom = 0;
  float Top = 0;
  float Bottom = 0;
  /// What the curve itself covered in the latest column.
  float Low = 0;
  float High = 0;

  /// Goes on to a column in which the curve covers `y1` to `y2`, in either order.
  void Advance(float y1, float y2, float halfWidth, TCurveSpanFlags flags = {});
};

}  // namespace evo
