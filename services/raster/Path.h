// A path of lines, curves and arcs, and its flattening to polygons.

#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "services/raster/Geometry.h"
#include "services/raster/Polygons.h"

namespace evo::raster {

/// Keeps its curves as curves, so that it can be flattened for any magnification. Clearing keeps the memory.
/// A segment added to an empty path starts at its own first point; one added after `Close` starts where the closed
/// figure did.
class TPath {
 public:
  void Clear();
  TVector CurrentPoint() const { return FCurrent; }

  void MoveTo(TVector point);
  void LineTo(TVector end);
  void QuadraticTo(TVector control, TVector end);
  void CubicTo(TVector control1, TVector control2, TVector end);
  /// The SVG arc; `rotation` is in radians.
  void ArcTo(TVector radii, double rotation, bool large, bool clockwise, TVector end);
  /// A line to the point of the upright ellipse at angle `start`, then the arc through `sweep` (clockwise when
  /// positive).
  void Arc(TVector centre, TVector radii, double start, double sweep);
  void Close();

  // Closed figures of their own; the rectangles run clockwise.
  void AddEllipse(TVector centre, TVector radii, bool clockwise);
  void AddRect(TVector topLeft, TVector bottomRight);
  void AddRoundRect(TVector topLeft, TVector bottomRight, double radius);

  /// Replaces `polygons` by contours that stray from the path by at most `tolerance`, in the path's own units.
  /// A path that was given a number that is not finite yields none.
  void Flatten(double tolerance, TPolygons& polygons) const;

 private:
  enum TVerb : uint8_t { pvMove, pvLine, pvQuadratic, pvCubic, pvArc, pvClose };

  void StartFigureIfNone(TVector first);
  void Append(TVerb verb, std::initializer_list<TVector> points);
  void AppendArc(const TMatrix& ellipse, double sweep, TVector end);

  std::vector<TVerb> FVerbs;
  std::vector<TVector> FPoints;
  TVector FCurrent;
  TVector FFigureStart;
  bool FFinite = true;
};

/// How many chords follow an arc of this radius and angle within `tolerance`.
int ArcSegmentCount(double radius, double sweep, double tolerance);

}  // namespace evo::raster
