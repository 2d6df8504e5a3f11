/*
 * Collects vertices into contours and measures them by winding and area. `EndContour` records the
 * vertices added since the previous contour ended, and skips an empty stretch, so a recorded
 * contour has at least one vertex; the functions below rely on that when they read its first or
 * last.
 */
#include "services/raster/Polygons.h"

namespace evo::raster {

void TPolygons::Clear() {
  FVertices.clear();
  FContours.clear();
  FContourStart = 0;
}

void TPolygons::EndContour(bool closed) {
  if (FVertices.size() == FContourStart) return;
  while (closed && FVertices.size() > FContourStart + 1 &&
         Coincide(FVertices.back().Point, FVertices[FContourStart].Point))
    FVertices.pop_back();
  FContours.push_back({FContourStart, FVertices.size() - FContourStart, closed});
  FContourStart = FVertices.size();
}

int TPolygons::Winding(TVector point) const {
  int winding = 0;
  for (const TContour& contour : FContours) winding += raster::Winding(Vertices(contour), point);
  return winding;
}

int Winding(std::span<const TVertex> contour, TVector point) {
  int winding = 0;
  TVector from = contour.back().Point;
  for (const TVertex& vertex : contour) {
    const TVector to = vertex.Point;
    // Counting a height equal to the point's as above it on both ends makes a shared vertex count
    // once and leaves out level edges. The signs of `side` then keep the edges to the right of the
    // point.
    if ((from.Y <= point.Y) != (to.Y <= point.Y)) {
      const double side = Cross(to - from, point - from);
      if (to.Y > from.Y && side > 0) ++winding;
      if (to.Y < from.Y && side < 0) --winding;
    }
    from = to;
  }
  return winding;
}

double SignedArea(std::span<const TVertex> contour) {
  const TVector pivot = contour.front().Point;
  double doubled = 0;
  // A fan of triangles from the first vertex; fewer than three vertices give zero.
  for (size_t i = 2; i < contour.size(); ++i) doubled += Cross(contour[i - 1].Point - pivot, contour[i].Point - pivot);
  return doubled / 2;
}

}  // namespace evo::raster
