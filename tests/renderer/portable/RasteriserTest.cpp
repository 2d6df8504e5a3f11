/*
 * Checks the rasteriser's pixel coverage against independent answers: exact polygon clipping,
 * circle areas and the same figure drawn much larger. Outlines come from paths that are flattened,
 * and in some tests grown or stroked, before TMask renders them into bytes from 0 to 255. The
 * tests then compare single pixels or the summed area, with tolerances for curve flattening and
 * for rounding to bytes.
 */
#include "services/raster/Rasteriser.h"

#include <gtest/gtest.h>

#include <random>

#include "services/raster/Path.h"
#include "services/raster/Stroker.h"

namespace evo::raster {
namespace {

/// The part of a convex polygon where Dot(point, normal) <= limit.
std::vector<TVector> CutOff(const std::vector<TVector>& polygon, TVector normal, double limit) {
  // Walks the edges once and keeps the winding order. A corner exactly on the limit is kept by the
  // first test and adds no crossing, because the product is then zero and not negative.
  std::vector<TVector> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const TVector from = polygon[i];
    const TVector to = polygon[(i + 1) % polygon.size()];
    const double fromBeyond = Dot(from, normal) - limit;
    const double toBeyond = Dot(to, normal) - limit;
    if (fromBeyond <= 0) kept.push_back(from);
    // The crossing divides the edge by the two signed distances: with 3 beyond at the start and -1
    // at the end, it lies 3 / (3 + 1) = 0.75 of the way along.
    if (fromBeyond * toBeyond < 0) kept.push_back(from + (to - from) * (fromBeyond / (fromBeyond - toBeyond)));
  }
  return kept;
}

double AreaInPixel(std::vector<TVector> polygon, int x, int y) {
  // Four cuts leave the part inside the unit square at (x, y). The lower bounds are written as
  // upper bounds on the negated coordinate. A polygon that misses the pixel ends up empty and
  // gives area 0.
  polygon = CutOff(CutOff(CutOff(CutOff(polygon, {1, 0}, x + 1), {-1, 0}, -x), {0, 1}, y + 1), {0, -1}, -y);
  double doubled = 0;
  for (size_t i = 0; i < polygon.size(); ++i) doubled += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  // The sum is negative for one winding, so its sign is dropped.
  return std::abs(doubled) / 2;
}

struct TMask {
  TBox Bounds;
  std::vector<uint8_t> Bytes;

  TMask(const TPolygons& polygons, TFillRule rule, const TMatrix& transform = {},
        const TBox& clip = TRasteriser::kUnclipped) {
    TRasteriser rasteriser;
    rasteriser.Reset(clip);
    rasteriser.Add(polygons, transform);
    Bounds = rasteriser.Bounds();
    // The filler is neither empty nor full, so a byte that RenderMask fails to write shows up as a
    // wrong coverage of 85.
    Bytes.assign(size_t(Bounds.Width() * Bounds.Height()), 0x55);
    rasteriser.RenderMask(rule, Bytes.data(), Bounds.Width());
  }

  int At(int x, int y) const {
    // Outside the bounds the coverage counts as zero, so bounds that are too small fail a
    // comparison rather than read past the buffer.
    if (x < Bounds.Left || x >= Bounds.Right || y < Bounds.Top || y >= Bounds.Bottom) return 0;
    return Bytes[size_t((y - Bounds.Top) * Bounds.Width() + x - Bounds.Left)];
  }

  double Area() const {
    double area = 0;
    for (const uint8_t coverage : Bytes) area += coverage / 255.0;
    return area;
  }
};

TEST(Rasteriser, CoverageIsTheAreaInsideEachPixel) {
  std::mt19937 random(7);
  // Coordinates run from -20 to 19.999, beyond the clip on every side, so many triangles are cut
  // by it. The fixed seed makes a failure repeatable.
  const auto coordinate = [&] { return double(random() % 40000) / 1000 - 20; };
  const TBox clip{-9, -11, 12, 8};
  for (int round = 0; round < 60; ++round) {
    std::vector<TVector> triangle;
    TPolygons polygons;
    for (int i = 0; i < 3; ++i) polygons.Add(triangle.emplace_back(TVector{coordinate(), coordinate()}));
    polygons.EndContour(true);

    const TMask mask(polygons, frNonZero, {}, clip);
    for (int y = clip.Top; y < clip.Bottom; ++y)
      for (int x = clip.Left; x < clip.Right; ++x)
        ASSERT_NEAR(mask.At(x, y), AreaInPixel(triangle, x, y) * 255, 2.5) << round << ": " << x << ", " << y;
  }
}

TEST(Rasteriser, GrowsAndThinsAShapeWithAHoleWhicheverWayItWinds) {
  for (const bool clockwise : {true, false}) {
    TPath ring;
    ring.AddEllipse({0, 0}, {20, 20}, clockwise);
    ring.AddEllipse({0, 0}, {10, 10}, !clockwise);
    TPolygons shape, grown;
    ring.Flatten(0.005, shape);
    for (const double distance : {2.0, 12.0, -2.0, -6.0, -30.0}) {
      Grow(shape, distance, jnRound, 0.005, grown);
      // The hole shrinks as the ring grows. At 12 it has closed (10 - 12 is clamped to 0). At -6
      // the outer radius 14 has passed the inner 16, so nothing is left. The outer radius is
      // floored at 0 first because std::clamp needs its upper limit to be no less than its lower
      // one.
      const double outer = std::max(20 + distance, 0.0);
      const double inner = std::clamp(10 - distance, 0.0, outer);
      for (const TMatrix& transform : {TMatrix{}, TMatrix::Scaling(1, -1)})
        EXPECT_NEAR(TMask(grown, frClockwise, transform).Area(), 3.14159265 * (outer * outer - inner * inner), 2)
            << clockwise << ", " << distance;
    }
  }
}

/// The largest difference from the same figure drawn sixteen times as large and averaged.
double WorstCoverageError(const TPolygons& figure, TFillRule rule) {
  constexpr int kZoom = 16;
  const TMask mask(figure, rule), zoomed(figure, rule, TMatrix::Scaling(kZoom, kZoom));
  double worst = 0;
  for (int y = mask.Bounds.Top; y < mask.Bounds.Bottom; ++y) {
    for (int x = mask.Bounds.Left; x < mask.Bounds.Right; ++x) {
      double sum = 0;
      // Pixel x covers zoomed columns 16x to 16x + 15, so x = 2 averages columns 32 to 47; i % 16
      // walks the columns and i / 16 the rows.
      for (int i = 0; i < kZoom * kZoom; ++i) sum += zoomed.At(x * kZoom + i % kZoom, y * kZoom + i / kZoom);
      worst = std::max(worst, std::abs(mask.At(x, y) - sum / (kZoom * kZoom)));
    }
  }
  return worst;
}

TEST(Rasteriser, TheInsideOfATightBendIsCoveredOnce) {
  TPath chevron, frame;
  TPolygons flat, traced;
  chevron.MoveTo({0, 8.5});
  chevron.CubicTo({8, 1.5}, {8, 1.5}, {8, 0.5});
  chevron.CubicTo({8, -0.5}, {8, -0.5}, {0, -7.5});
  chevron.Flatten(0.02, flat);
  Stroke(flat, {.Width = 3}, 0.02, traced);
  EXPECT_LT(WorstCoverageError(traced, frNonZero), 4);

  frame.AddRoundRect({0, 0}, {20, 12}, 1);
  frame.Flatten(0.02, flat);
  // The inset of 1.5 exceeds the corner radius of 1, so the arcs vanish and a plain rectangle of
  // 20 - 3 by 12 - 3 remains.
  Grow(flat, -1.5, jnRound, 0.02, traced);
  EXPECT_LT(WorstCoverageError(traced, frClockwise), 4);
  EXPECT_NEAR(TMask(traced, frClockwise).Area(), 17 * 9, 0.2);
}

}  // namespace
}  // namespace evo::raster
