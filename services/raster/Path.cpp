/*
 * Records drawing calls as a list of verbs and a list of points, and turns them into straight
 * contours on demand. `Append` makes the last point it is given the current one and remembers
 * whether a number was not finite. `Flatten` walks the verbs with one pointer into the points, so
 * the count it skips for a verb must match what was appended for it. Quadratics and cubics store
 * no start but use the point before theirs, which is why each figure begins with a stored move.
 */
#include "services/raster/Path.h"

#include <algorithm>
#include <numbers>

namespace evo::raster {
namespace {

using std::numbers::pi;

/// Bounds the work that an absurdly large curve can ask for.
constexpr int kMaxSegments = 512;

/// At least `wanted`, and one for a NaN.
int SegmentCount(double wanted) {
  // Tested before the conversion, since a double too large for an int must not be cast. Below the
  // cap, 6.3 gives 7 and 6.0 gives 7 as well.
  if (wanted >= kMaxSegments) return kMaxSegments;
  return wanted > 0 ? static_cast<int>(wanted) + 1 : 1;
}

// A chord over a parameter step h strays by at most h^2 / 8 times the curve's greatest second derivative.

void FlattenQuadratic(TVector start, TVector control, TVector end, double tolerance, TPolygons& polygons) {
  const TVector linear = (control - start) * 2;
  const TVector square = start - control * 2 + end;
  // The second derivative is twice `square`, so n chords stray by at most |square| / (4 n^2). From
  // (0, 0) by (10, 20) to (20, 0), `square` is (0, -40); a tolerance of 0.25 asks for sqrt(40) =
  // 6.3, hence 7 chords.
  const int count = SegmentCount(std::sqrt(Length(square) / (4 * tolerance)));
  const double step = 1.0 / count;
  for (int i = 1; i < count; ++i) {
    const double t = i * step;
    polygons.Add(start + (linear + square * t) * t, true);
  }
  // Added as given, free of rounding, and not smooth: a stroke may need a join where two segments
  // meet.
  polygons.Add(end);
}

void FlattenCubic(TVector start, TVector control1, TVector control2, TVector end, double tolerance,
                  TPolygons& polygons) {
  const TVector startBend = start - control1 * 2 + control2;
  const TVector endBend = control1 - control2 * 2 + end;
  const TVector linear = (control1 - start) * 3;
  const TVector square = startBend * 3;
  const TVector cube = endBend - startBend;
  // The second derivative runs linearly from 6 `startBend` to 6 `endBend`, so it is greatest at an
  // end; 6 / 8 gives the 0.75.
  const int count = SegmentCount(std::sqrt(0.75 * std::max(Length(startBend), Length(endBend)) / tolerance));
  const double step = 1.0 / count;
  for (int i = 1; i < count; ++i) {
    const double t = i * step;
    polygons.Add(start + (linear + (square + cube * t) * t) * t, true);
  }
  polygons.Add(end);
}

/// The arc is the image under `ellipse` of the unit circle from (1, 0) through `sweep`.
void FlattenArc(const TMatrix& ellipse, double sweep, TVector end, double tolerance, TPolygons& polygons) {
  const int count = ArcSegmentCount(ellipse.Magnification(), sweep, tolerance);
  // One sine and cosine serve the whole arc, as each point is the last one turned by `step`.
  // Rounding builds up on the way, but the stored end closes the gap.
  const TVector step = UnitVector(sweep / count);
  TVector onCircle = step;
  for (int i = 1; i < count; ++i) {
    polygons.Add(ellipse.Apply(onCircle), true);
    onCircle = Turned(onCircle, step);
  }
  polygons.Add(end);
}

}  // namespace

int ArcSegmentCount(double radius, double sweep, double tolerance) {
  // With radius 100, a quarter turn and tolerance 0.125, this is 1.571 * sqrt(100) = 15.7, so 16
  // chords.
  return SegmentCount(std::abs(sweep) * std::sqrt(radius / (8 * tolerance)));
}

void TPath::Clear() {
  FVerbs.clear();
  FPoints.clear();
  FCurrent = FFigureStart = {};
  FFinite = true;
}

void TPath::Append(TVerb verb, std::initializer_list<TVector> points) {
  for (const TVector point : points) {
    // Stays false until `Clear`, whatever is added later.
    FFinite &= IsFinite(point);
    FPoints.push_back(point);
    FCurrent = point;
  }
  FVerbs.push_back(verb);
}

void TPath::AppendArc(const TMatrix& ellipse, double sweep, TVector end) {
  // The sweep travels as the X of a point, so it is checked for being finite too. The end must
  // come last, where `Append` and a following curve look for the current point.
  Append(pvArc, {ellipse.XAxis, ellipse.YAxis, ellipse.Origin, {sweep, 0}, end});
}

void TPath::StartFigureIfNone(TVector first) {
  if (FVerbs.empty())
    MoveTo(first);
  else if (FVerbs.back() == pvClose)
    MoveTo(FFigureStart);
}

void TPath::MoveTo(TVector point) {
  Append(pvMove, {point});
  FFigureStart = point;
}

void TPath::LineTo(TVector end) {
  StartFigureIfNone(end);
  Append(pvLine, {end});
}

void TPath::QuadraticTo(TVector control, TVector end) {
  StartFigureIfNone(control);
  Append(pvQuadratic, {control, end});
}

void TPath::CubicTo(TVector control1, TVector control2, TVector end) {
  StartFigureIfNone(control1);
  Append(pvCubic, {control1, control2, end});
}

void TPath::ArcTo(TVector radii, double rotation, bool large, bool clockwise, TVector end) {
  StartFigureIfNone(end);
  radii = {std::abs(radii.X), std::abs(radii.Y)};
  if (radii.X == 0 || radii.Y == 0 || TPolygons::Coincide(FCurrent, end)) return LineTo(end);

  // Work where the ellipse is the unit circle and the middle of the chord is the origin.
  const TMatrix turn = TMatrix::Rotation(rotation);
  const TVector halfChord = (FCurrent - end) * 0.5;
  // The half chord is turned into the ellipse's own axes and divided by its radii; its length
  // there is at most 1 if the ellipse can span the chord.
  TVector start{Dot(halfChord, turn.XAxis) / radii.X, Dot(halfChord, turn.YAxis) / radii.Y};
  double reach = Length(start);
  if (reach < 1e-9) return LineTo(end);
  // Radii too small for the chord grow evenly until the chord is a diameter: radii of 5 across a
  // chord of 20 have reach 2 and become 10. A reach of exactly 1 also keeps the square root below
  // from going negative.
  if (reach > 1) {
    radii = radii * reach;
    start = start * (1 / reach);
    reach = 1;
  }
  // The centre lies on the chord's bisector, sqrt(1 - reach^2) from its middle: 0.8 for a reach of
  // 0.6. Of the two sides, the flags pick the one from which the arc has the wanted size and
  // direction.
  const double centreSide = large == clockwise ? 1 : -1;
  const TVector centre = TVector{-start.Y, start.X} * (centreSide * std::sqrt(1 - reach * reach) / reach);
  const double smallSweep = 2 * std::asin(reach);
  const double sweep = large ? 2 * pi - smallSweep : smallSweep;

  const TVector spoke = start - centre;
  // Takes (1, 0) to the arc's start, as `FlattenArc` expects, with positive angles still
  // clockwise.
  const TMatrix circle{spoke, {-spoke.Y, spoke.X}, centre};
  const TVector middle = end + halfChord;
  const TMatrix toPath{turn.XAxis * radii.X, turn.YAxis * radii.Y, middle};
  AppendArc(circle.Then(toPath), clockwise ? sweep : -sweep, end);
}

void TPath::Arc(TVector centre, TVector radii, double start, double sweep) {
  sweep = std::clamp(sweep, -2 * pi, 2 * pi);
  // Turning comes before stretching, so `start` is an angle on the unit circle, not one measured
  // on the stretched ellipse.
  const TMatrix ellipse = TMatrix::Rotation(start).Then({{radii.X, 0}, {0, radii.Y}, centre});
  LineTo(ellipse.Apply({1, 0}));
  AppendArc(ellipse, sweep, ellipse.Apply(UnitVector(sweep)));
}

void TPath::Close() {
  if (FVerbs.empty() || FVerbs.back() == pvClose) return;
  FVerbs.push_back(pvClose);
  FCurrent = FFigureStart;
}

void TPath::AddEllipse(TVector centre, TVector radii, bool clockwise) {
  // Quarter by quarter, so that the polygon is as symmetric as the ellipse.
  TMatrix quarter{{radii.X, 0}, {0, clockwise ? radii.Y : -radii.Y}, centre};
  MoveTo(centre + quarter.XAxis);
  for (int i = 0; i < 4; ++i) {
    AppendArc(quarter, pi / 2, centre + quarter.YAxis);
    // The next quarter starts on the axis where this one ended; after four, the end is the first
    // point again.
    quarter = {quarter.YAxis, -quarter.XAxis, centre};
  }
  Close();
}

void TPath::AddRect(TVector topLeft, TVector bottomRight) {
  MoveTo(topLeft);
  LineTo({bottomRight.X, topLeft.Y});
  LineTo(bottomRight);
  LineTo({topLeft.X, bottomRight.Y});
  Close();
}

void TPath::AddRoundRect(TVector topLeft, TVector bottomRight, double radius) {
  const TVector first = topLeft + TVector{radius, radius};
  const TVector last = bottomRight - TVector{radius, radius};
  // Points from a corner's centre to where its arc begins: left for the top left corner, then a
  // quarter turn clockwise for each next one.
  TVector spoke{-radius, 0};
  MoveTo(first + spoke);
  for (const TVector centre : {first, TVector{last.X, first.Y}, last, TVector{first.X, last.Y}}) {
    const TVector nextSpoke{-spoke.Y, spoke.X};
    LineTo(centre + spoke);
    AppendArc({spoke, nextSpoke, centre}, pi / 2, centre + nextSpoke);
    spoke = nextSpoke;
  }
  Close();
}

void TPath::Flatten(double tolerance, TPolygons& polygons) const {
  polygons.Clear();
  if (!FFinite) return;

  const TVector* next = FPoints.data();
  for (size_t i = 0; i < FVerbs.size(); ++i) {
    // A segment starts at the point stored before its own.
    switch (FVerbs[i]) {
      case pvMove:
        polygons.EndContour(false);
        // A move that no segment or close follows leaves no vertex, and so no contour.
        if (i + 1 < FVerbs.size() && FVerbs[i + 1] != pvMove) polygons.Add(next[0]);
        next += 1;
        break;
      case pvLine:
        polygons.Add(next[0]);
        next += 1;
        break;
      case pvQuadratic:
        FlattenQuadratic(next[-1], next[0], next[1], tolerance, polygons);
        next += 2;
        break;
      case pvCubic:
        FlattenCubic(next[-1], next[0], next[1], next[2], tolerance, polygons);
        next += 3;
        break;
      case pvArc:
        FlattenArc({next[0], next[1], next[2]}, next[3].X, next[4], tolerance, polygons);
        next += 5;
        break;
      case pvClose: polygons.EndContour(true); break;
    }
  }
  polygons.EndContour(false);
}

}  // namespace evo::raster
