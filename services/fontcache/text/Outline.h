// A glyph's shape in pixels. The origin is on the baseline, and y grows downward.

#pragma once

#include <algorithm>
#include <limits>

#include "services/raster/Polygons.h"

namespace evo::text {

using raster::TPolygons;
using raster::TVector;

/// The box around some points.
struct TExtent {
  static constexpr double kFar = std::numeric_limits<double>::infinity();

  double Left = kFar;
  double Top = kFar;
  double Right = -kFar;
  double Bottom = -kFar;

  bool IsEmpty() const { return !(Left <= Right); }
  TExtent Moved(double dx, double dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  TExtent Inflated(double dx, double dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
  void Include(const TExtent& other) {
    *this = {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
             std::max(Bottom, other.Bottom)};
  }
};

struct TOutline {
  TPolygons Shape;
  double Advance = 0;
};

TExtent ExtentOf(const TPolygons& shape, const raster::TMatrix& transform = {});
/// Whether the outer contours run clockwise, as they do in TrueType but not in PostScript fonts.
bool RunsClockwise(const TPolygons& shape);
TPolygons WithoutHoles(const TPolygons& shape);

/// `move` takes a point and answers where it goes.
template <class TMove>
TPolygons MovePoints(const TPolygons& shape, TMove move) {
  TPolygons moved;
  for (const TPolygons::TContour& contour : shape.Contours()) {
    for (const raster::TVertex& vertex : shape.Vertices(contour)) moved.Add(move(vertex.Point), vertex.Smooth);
    moved.EndContour(true);
  }
  return moved;
}

}  // namespace evo::text
