#include "services/raster/Stroker.h"

#include <algorithm>
#include <numbers>

#include "services/raster/LoopCutter.h"
#include "services/raster/Path.h"

namespace evo::raster {
namespace {

/// Keeps the round joins of an absurdly wide stroke from taking thousands of segments each.
constexpr double kFinestRelativeTolerance = 2e-4;

struct TSegment {
  TVector Direction;
  double Length;

  TSegment(TVector from, TVector to) : Direction(to - from), Length(raster::Length(Direction)) {
    Direction = Direction * (1 / Length);
  }
};

/// To the left of `direction` on the screen: outward for a clockwise contour.
TVector LeftOf(TVector direction) { return {direction.Y, -direction.X}; }

/// A contour read forward or backward, and round again past its end.
struct TWalk {
  std::span<const TVertex> Vertices;
  bool Backward;
  /// How many vertices are skipped to reach the first.
  ptrdiff_t Skipped = 0;

  ptrdiff_t Count() const { return std::ssize(Vertices); }

  const TVertex& operator[](ptrdiff_t i) const {
    i += i < 0 ? Count() : i >= Count() ? -Count() : 0;
    i += i + Skipped < Count() ? Skipped : Skipped - Count();
    return Vertices[Backward ? Count() - 1 - i : i];
  }

  /// The same round, with its longest segment as the one that closes it.
  TWalk EndingOnLongestSegment() const {
    TWalk best = *this;
    double longest = 0;
    for (ptrdiff_t i = 0; i < Count(); ++i) {
      const TVector span = (*this)[i].Point - (*this)[i - 1].Point;
      if (Dot(span, span) <= longest) continue;
      longest = Dot(span, span);
      best.Skipped = i;
    }
    return best;
  }

  /// The direction in which the path itself leaves vertex `i` toward vertex `i + step`. The first chord of a curve is
  /// half a step off it, which would show in a cap or a mitre.
  TVector Tangent(ptrdiff_t i, ptrdiff_t step) const {
    const TVertex& next = (*this)[i + step];
    const TVector chord = TSegment((*this)[i].Point, next.Point).Direction;
    if (!next.Smooth) return chord;
    return TSegment(TSegment(next.Point, (*this)[i + 2 * step].Point).Direction, chord * 3).Direction;
  }
};

/// Traces the line that runs parallel to a contour, `offset` to its left.
class TOffsetTracer {
 public:
  TOffsetTracer(double offset, TJoin join, double tolerance, TPolygons& output)
      : FOffset(offset),
        FJoin(join),
        FTolerance(std::max(tolerance, std::abs(offset) * kFinestRelativeTolerance)),
        FRoundMitreLimit(std::min(1 + FTolerance / std::abs(offset), kMitreLimit)),
        FOutput(output),
        FParallel(offset, output) {}

  /// A closed contour of its own. It starts midway along a segment, where it is least likely to split a bend.
  void TraceLoop(const TWalk& contour) {
    const TWalk walk = contour.EndingOnLongestSegment();
    const TVector from = walk[-1].Point, to = walk[0].Point;
    const TVector start = (from + to) * 0.5 + LeftOf(TSegment(from, to).Direction) * FOffset;
    Begin(start);
    AddJoins(walk, 0, walk.Count());
    FParallel.RunTo(start);
    FOutput.EndContour(true);
  }

  /// One side of an open contour and the cap at its far end.
  void TraceSide(const TWalk& walk, TCap cap) {
    const ptrdiff_t last = walk.Count() - 1;
    const TVector arrival = -walk.Tangent(last, -1);
    Begin(walk[0].Point + LeftOf(walk.Tangent(0, 1)) * FOffset);
    AddJoins(walk, 1, last);
    FParallel.RunTo(walk[last].Point + LeftOf(arrival) * FOffset);
    AddCap(walk[last].Point, arrival, cap);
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
  /// The two directions that meet at a vertex.
  struct TTurn {
    TVector Before;
    TVector After;

    double Sine() const { return Cross(Before, After); }
    double Cosine() const { return Dot(Before, After); }
  };

  void Begin(TVector start) {
    FParallel.EndBend();
    FOutput.Add(start);
  }

  void AddJoins(const TWalk& walk, ptrdiff_t first, ptrdiff_t end) {
    TSegment before(walk[first - 1].Point, walk[first].Point);
    for (ptrdiff_t i = first; i < end; ++i) {
      const TVertex& vertex = walk[i];
      const TSegment after(vertex.Point, walk[i + 1].Point);
      const TTurn turn{before.Direction, after.Direction};
      if (IsInner(turn)) {
        AddInnerJoin(vertex.Point, turn, std::min(before.Length, after.Length));
      } else if (vertex.Smooth || FJoin == jnRound) {
        AddOuterJoin(vertex.Point, turn, jnRound);
      } else {
        const TTurn exact{-walk.Tangent(i, -1), walk.Tangent(i, 1)};
        AddOuterJoin(vertex.Point, IsInner(exact) ? turn : exact, FJoin);
      }
      if (!IsInner(turn)) FParallel.EndBend();
      before = after;
    }
  }

  bool IsInner(const TTurn& turn) const { return turn.Sine() * FOffset < 0; }

  /// Where the two parallels meet.
  void AddMitre(TVector corner, const TTurn& turn) {
    FParallel.RunTo(corner + LeftOf(turn.Before + turn.After) * (FOffset / (1 + turn.Cosine())));
  }

  /// The parallels' crossing is exact while it uses up no more than this vertex's half of each segment; otherwise a
  /// detour through the vertex keeps the winding right.
  void AddInnerJoin(TVector corner, const TTurn& turn, double shorterLength) {
    if (std::abs(turn.Sine() * FOffset) * 2 <= (1 + turn.Cosine()) * shorterLength) return AddMitre(corner, turn);
    FParallel.RunTo(corner + LeftOf(turn.Before) * FOffset);
    FOutput.Add(corner);
    FOutput.Add(corner + LeftOf(turn.After) * FOffset);
    FParallel.ExpectLoop();
  }

  void AddOuterJoin(TVector corner, const TTurn& turn, TJoin join) {
    const double cosine = turn.Cosine();
    const double mitreLimit = join == jnRound ? FRoundMitreLimit : kMitreLimit;
    if ((1 + cosine) * mitreLimit * mitreLimit >= 2) return AddMitre(corner, turn);

    const TVector sideBefore = LeftOf(turn.Before) * FOffset;
    const TVector sideAfter = LeftOf(turn.After) * FOffset;
    FParallel.RunTo(corner + sideBefore);
    if (join == jnRound) AddArc(corner, sideBefore, std::copysign(std::atan2(turn.Sine(), cosine), FOffset));
    if (join == jnMitreClipped) {
      const double halfCosine = std::sqrt(std::max(1 + cosine, 0.0) / 2);
      const double halfSine = std::sqrt((1 - cosine) / 2);
      const double extension = std::abs(FOffset) * (kMitreLimit - halfCosine) / halfSine;
      FOutput.Add(corner + sideBefore + turn.Before * extension);
      FOutput.Add(corner + sideAfter - turn.After * extension);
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
  /// A mitre this short is within the tolerance of a round join, and stands in for it.
  double FRoundMitreLimit;
  TPolygons& FOutput;
  TLoopCutter FParallel;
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
