#include "services/raster/Stroker.h"

#include <algorithm>
#include <numbers>

#include "services/raster/Path.h"

namespace evo::raster {
namespace {

struct TSegment {
  TVector Direction;
  double Length;

  TSegment(TVector from, TVector to) : Direction(to - from), Length(raster::Length(Direction)) {
    Direction = Direction * (1 / Length);
  }
};

/// To the left of `direction` on the screen: outward for a clockwise contour.
TVector LeftOf(TVector direction) { return {direction.Y, -direction.X}; }

/// A contour read forward or backward.
struct TWalk {
  std::span<const TVertex> Vertices;
  bool Backward;

  size_t Count() const { return Vertices.size(); }
  const TVertex& operator[](size_t i) const { return Vertices[Backward ? Count() - 1 - i : i]; }
};

/// Traces the line that runs parallel to a contour, `offset` to its left.
class TOffsetTracer {
 public:
  TOffsetTracer(double offset, TJoin join, double tolerance, TPolygons& output)
      : FOffset(offset), FJoin(join), FTolerance(tolerance), FOutput(output) {}

  /// A closed contour of its own.
  void TraceLoop(const TWalk& walk) {
    TSegment before(walk[walk.Count() - 1].Point, walk[0].Point);
    for (size_t i = 0; i < walk.Count(); ++i) {
      const TSegment after(walk[i].Point, walk[i + 1 < walk.Count() ? i + 1 : 0].Point);
      AddJoin(walk[i], before, after);
      before = after;
    }
    FOutput.EndContour(true);
  }

  /// One side of an open contour and the cap at its far end.
  void TraceSide(const TWalk& walk, TCap cap) {
    TSegment before(walk[0].Point, walk[1].Point);
    TVector endTangent = before.Direction;
    for (size_t i = 1; i + 1 < walk.Count(); ++i) {
      const TSegment after(walk[i].Point, walk[i + 1].Point);
      AddJoin(walk[i], before, after);
      // The last chord of a curve lags half a step behind the curve's own direction, which the cap must follow.
      endTangent = walk[i].Smooth ? after.Direction * 3 - before.Direction : after.Direction;
      before = after;
    }
    AddCap(walk[walk.Count() - 1].Point, endTangent * (1 / Length(endTangent)), cap);
  }

  /// From the left side round to the right side of a stroke that ends at `end`.
  void AddCap(TVector end, TVector direction, TCap cap) {
    const TVector side = LeftOf(direction) * FOffset;
    FOutput.Add(end + side);
    if (cap == cpRound) AddArc(end, side, std::numbers::pi);
    if (cap == cpSquare) {
      FOutput.Add(end + side + direction * FOffset);
      FOutput.Add(end - side + direction * FOffset);
    }
    FOutput.Add(end - side);
  }

 private:
  void AddJoin(const TVertex& vertex, const TSegment& before, const TSegment& after) {
    const TVector corner = vertex.Point;
    const TVector sideBefore = LeftOf(before.Direction) * FOffset;
    const TVector sideAfter = LeftOf(after.Direction) * FOffset;
    const double sine = Cross(before.Direction, after.Direction);
    const double cosine = Dot(before.Direction, after.Direction);
    const auto addMitre = [&] { FOutput.Add(corner + (sideBefore + sideAfter) * (1 / (1 + cosine))); };

    if (sine * FOffset < 0) {
      // On the inner side the parallels cross. Their crossing is exact while it uses up no more than this vertex's half
      // of each segment; otherwise a detour through the vertex keeps the winding right.
      if (std::abs(sine * FOffset) * 2 <= (1 + cosine) * std::min(before.Length, after.Length) && cosine > -1)
        return addMitre();
      FOutput.Add(corner + sideBefore);
      FOutput.Add(corner);
      return FOutput.Add(corner + sideAfter);
    }

    const TJoin join = vertex.Smooth ? jnRound : FJoin;
    const double mitreLimit = join == jnRound ? std::min(1 + FTolerance / std::abs(FOffset), kMitreLimit) : kMitreLimit;
    if ((1 + cosine) * mitreLimit * mitreLimit >= 2) return addMitre();

    FOutput.Add(corner + sideBefore);
    if (join == jnRound) AddArc(corner, sideBefore, std::copysign(std::atan2(sine, cosine), FOffset));
    if (join == jnMitreClipped) {
      const double halfCosine = std::sqrt(std::max(1 + cosine, 0.0) / 2);
      const double halfSine = std::sqrt((1 - cosine) / 2);
      const double extension = std::abs(FOffset) * (kMitreLimit - halfCosine) / halfSine;
      FOutput.Add(corner + sideBefore + before.Direction * extension);
      FOutput.Add(corner + sideAfter - after.Direction * extension);
    }
    FOutput.Add(corner + sideAfter);
  }

  /// The points between the two ends of an arc.
  void AddArc(TVector centre, TVector spoke, double sweep) {
    const int count = ArcSegmentCount(std::abs(FOffset), sweep, FTolerance);
    const TVector step = UnitVector(sweep / count);
    for (int i = 1; i < count; ++i) {
      spoke = Turned(spoke, step);
      FOutput.Add(centre + spoke);
    }
  }

  double FOffset;
  TJoin FJoin;
  double FTolerance;
  TPolygons& FOutput;
};

/// The sign of the winding round the filled area that a contour borders: that of the contours around it, if there are
/// any, else its own.
bool BordersClockwiseArea(const TPolygons& shape, const TPolygons::TContour& contour) {
  const std::span<const TVertex> vertices = shape.Vertices(contour);
  const double area = SignedArea(vertices);
  int surrounding = 0;
  for (const TPolygons::TContour& other : shape.Contours()) {
    if (&other == &contour) continue;
    const int winding = Winding(shape.Vertices(other), vertices.front().Point);
    if (winding != 0 && std::abs(SignedArea(shape.Vertices(other))) > std::abs(area)) surrounding += winding;
  }
  return surrounding != 0 ? surrounding > 0 : area >= 0;
}

}  // namespace

void Stroke(const TPolygons& centreLine, const TStrokeStyle& style, double tolerance, TPolygons& outline) {
  outline.Clear();
  if (!(style.Width > 0)) return;

  TOffsetTracer tracer(style.Width / 2, style.Join, tolerance, outline);
  for (const TPolygons::TContour& contour : centreLine.Contours()) {
    const std::span<const TVertex> vertices = centreLine.Vertices(contour);
    for (const bool backward : {false, true}) {
      if (vertices.size() == 1)
        tracer.AddCap(vertices[0].Point, {backward ? -1.0 : 1.0, 0}, style.Cap);
      else if (contour.Closed)
        tracer.TraceLoop({vertices, backward});
      else
        tracer.TraceSide({vertices, backward}, style.Cap);
    }
    outline.EndContour(true);
  }
}

void Grow(const TPolygons& shape, double distance, TJoin join, double tolerance, TPolygons& grown) {
  grown.Clear();
  TOffsetTracer tracer(distance, join, tolerance, grown);
  for (const TPolygons::TContour& contour : shape.Contours()) {
    std::span<const TVertex> vertices = shape.Vertices(contour);
    while (vertices.size() > 1 && TPolygons::Coincide(vertices.front().Point, vertices.back().Point))
      vertices = vertices.first(vertices.size() - 1);
    if (vertices.size() > 1) tracer.TraceLoop({vertices, !BordersClockwiseArea(shape, contour)});
  }
}

}  // namespace evo::raster
