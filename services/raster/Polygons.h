// Figures made of straight segments: what paths are flattened to, and what the stroker and the rasteriser read.

#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "services/raster/Geometry.h"

namespace evo::raster {

struct TVertex {
  TVector Point;
  /// Lies inside a curve, so that a stroke goes round it whatever the join.
  bool Smooth = false;
};

/// A list of contours. Clearing keeps the memory, so an object that is used again stops allocating.
class TPolygons {
 public:
  struct TContour {
    size_t First = 0;
    size_t Count = 0;
    bool Closed = false;
  };

  void Clear();
  /// Adds a vertex to the contour under way, unless it repeats the last one.
  [[gnu::always_inline]] void Add(TVector point, bool smooth = false) {
    if (FVertices.size() > FContourStart && Coincide(FVertices.back().Point, point)) {
      FVertices.back().Smooth &= smooth;
    } else {
      // Filled in place: copying a vertex that was just put together stalls the processor.
      TVertex& vertex = FVertices.emplace_back();
      vertex.Point = point;
      vertex.Smooth = smooth;
    }
  }
  /// Of all contours.
  size_t VertexCount() const { return FVertices.size(); }
  /// These two are for a contour under way: it has a vertex, and keeps one.
  TVector LastPoint() const { return FVertices.back().Point; }
  void Truncate(size_t vertexCount) { FVertices.resize(vertexCount); }
  /// Ends the contour under way, if there is one. A closed contour does not repeat its first vertex.
  void EndContour(bool closed);

  std::span<const TContour> Contours() const { return FContours; }
  std::span<const TVertex> Vertices(const TContour& contour) const {
    return {FVertices.data() + contour.First, contour.Count};
  }

  /// How often the contours, all taken as closed, wind clockwise round the point.
  int Winding(TVector point) const;

  /// Whether no direction can be told between two points.
  static bool Coincide(TVector a, TVector b) { return Dot(a - b, a - b) < 1e-14; }

 private:
  std::vector<TVertex> FVertices;
  std::vector<TContour> FContours;
  size_t FContourStart = 0;
};

/// How often one closed contour winds clockwise round the point.
int Winding(std::span<const TVertex> contour, TVector point);
/// The area of one closed contour; positive when it runs clockwise on the screen.
double SignedArea(std::span<const TVertex> contour);

}  // namespace evo::raster
