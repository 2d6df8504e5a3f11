// Keeps the inside of a tight bend from overlapping itself.

#pragma once

#include <array>
#include <cstddef>

#include "services/raster/Polygons.h"

namespace evo::raster {

/// Inside a bend that is tighter than its offset, a parallel runs back and crosses itself. The loop adds nothing to the
/// shape, but the rasteriser would count its area twice in the pixel of the crossing; so it is cut out of the contour.
class TLoopCutter {
 public:
  /// `offset` is positive for a parallel to the left of its contour.
  TLoopCutter(double offset, TPolygons& output) : FOffset(offset), FOutput(output) {}

  /// Adds a piece of the parallel, from the output's last vertex to `end`.
  void RunTo(TVector end);
  /// The parallel has stepped back, so that pieces from now on may cross earlier ones.
  void ExpectLoop() { FExpectsLoop = true; }
  /// The bend is over: pieces that cross its pieces later enclose something that is part of the shape.
  void EndBend() {
    FCount = 0;
    FExpectsLoop = false;
  }

 private:
  struct TPiece {
    TVector Start;
    TVector Span;
    /// Of the output, up to and including the start.
    size_t VertexCount;
  };

  /// Takes the output back to where the line from its last vertex to `end` crosses the earliest piece, if it does.
  void CutLoop(TVector end);

  double FOffset;
  TPolygons& FOutput;
  /// A bend of more pieces is taken as several.
  std::array<TPiece, 64> FPieces;
  size_t FCount = 0;
  bool FExpectsLoop = false;
};

}  // namespace evo::raster
