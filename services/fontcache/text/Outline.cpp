#include "services/fontcache/text/Outline.h"

namespace evo::text {

TExtent ExtentOf(const TPolygons& shape, const raster::TMatrix& transform) {
  TExtent extent;
  for (const TPolygons::TContour& contour : shape.Contours()) {
    for (const raster::TVertex& vertex : shape.Vertices(contour)) {
      const TVector point = transform.Apply(vertex.Point);
      extent.Include({point.X, point.Y, point.X, point.Y});
    }
  }
  return extent;
}

bool RunsClockwise(const TPolygons& shape) {
  double area = 0;
  for (const TPolygons::TContour& contour : shape.Contours()) area += raster::SignedArea(shape.Vertices(contour));
  return area > 0;
}

TPolygons WithoutHoles(const TPolygons& shape) {
  const bool clockwise = RunsClockwise(shape);
  TPolygons solid;
  for (const TPolygons::TContour& contour : shape.Contours()) {
    if ((raster::SignedArea(shape.Vertices(contour)) > 0) != clockwise) continue;
    for (const raster::TVertex& vertex : shape.Vertices(contour)) solid.Add(vertex.Point, vertex.Smooth);
    solid.EndContour(true);
  }
  return solid;
}

}  // namespace evo::text
