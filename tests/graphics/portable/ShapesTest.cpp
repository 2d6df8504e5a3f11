// The antialiased shapes, against their coverage worked out pixel by pixel in double precision.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "graphics/CurveSpan.h"
#include "support/RectTools.h"
#include "tests/graphics/TestSurfaces.h"

namespace evo {
namespace {

constexpr TPixel kWhite = 0xFFFFFFFF;
constexpr double kPi = std::numbers::pi;
/// Wider than one run.
constexpr TSize kSheet{300, 48};
// The centre lies between pixels, at different fractions across and down, so a shape that is
// snapped to whole pixels or mirrored from one side shows up.
constexpr float kX = 140.25f;
constexpr float kY = 23.5f;

double Unit(double value) { return std::clamp(value, 0.0, 1.0); }

/// `coverage(dx, dy)` is measured from (kX, kY).
void ExpectCoverage(auto draw, auto coverage, double tolerance = 2) {
  TTestSurface surface(kSheet);
  draw(surface);
  for (int y = 0; y < kSheet.Height; ++y) {
    for (int x = 0; x < kSheet.Width; ++x)
      ASSERT_NEAR(surface.Blue(x, y), 255 * Unit(coverage(x - kX, y - kY)), tolerance) << "at " << x << ", " << y;
  }
}

/// `coverage(distance)`.
void ExpectRadialCoverage(auto draw, auto coverage, double tolerance = 2) {
  ExpectCoverage(
      draw, [&](double dx, double dy) { return coverage(std::hypot(dx, dy)); }, tolerance);
}

std::vector<int> Column(const TTestSurface& surface, int x) {
  std::vector<int> blues;
  for (int y = 0; y < surface.Height(); ++y) blues.push_back(surface.Blue(x, y));
  return blues;
}

TEST(Shapes, ThinLinesShareEachColumnBetweenRows) {
  const auto line = [](float x1, float x2, float y, int width, int column) {
    TTestSurface surface({8, 4});
    surface.LineAA(x1, y, x2, y, width, kWhite);
    return Column(surface, column);
  };
  using V = std::vector<int>;
  // At y 1.25 the line is three quarters on row 1 and one quarter on row 2. The next cases weigh
  // the first or last column in the same way by the part of it that the line spans.
  EXPECT_EQ(line(1, 6, 1.25f, 1, 3), (V{0, 191, 63, 0}));
  EXPECT_EQ(line(1.5f, 6, 1, 1, 1), (V{0, 127, 0, 0}));
  EXPECT_EQ(line(1, 6.25f, 1, 1, 6), (V{0, 63, 0, 0}));
  EXPECT_EQ(line(2.25f, 2.75f, 1, 1, 2), (V{0, 127, 0, 0}));
  EXPECT_EQ(line(2, 2, 1, 1, 2), (V{0, 0, 0, 0}));
  // At width 2 the coverage falls evenly to nothing 1.5 rows away: a third at distance 1, and two
  // thirds at distance 0.5 in the next case.
  EXPECT_EQ(line(1, 6, 1, 2, 3), (V{84, 255, 84, 0}));
  EXPECT_EQ(line(1, 6, 1.5f, 2, 3), (V{0, 169, 169, 0}));
  // The start is drawn and the end is not, so that the pieces of a polyline meet once.
  EXPECT_EQ(line(1, 6, 1, 1, 1)[1] - line(1, 6, 1, 1, 6)[1], 255);
  EXPECT_EQ(line(6, 1, 1, 1, 6)[1] - line(6, 1, 1, 1, 1)[1], 255);
}

TEST(Shapes, ASteepLineIsAFlatOneTransposed) {
  for (const int width : {1, 2}) {
    TTestSurface flat({20, 20});
    TTestSurface steep({20, 20});
    flat.LineAA(1, 3, 17, 11, width, kWhite);
    steep.LineAA(3, 1, 11, 17, width, kWhite);
    // With a slope of one half, the odd columns meet the line exactly on a row, so they must be
    // fully covered.
    for (int x = 1; x < 17; x += 2) EXPECT_EQ(flat.Blue(x, 3 + x / 2), 255) << x;
    for (int i = 0; i < 400; ++i) ASSERT_EQ(flat.Blue(i % 20, i / 20), steep.Blue(i / 20, i % 20));
  }
}

TEST(Shapes, ThickLinesFadeWithTheDistanceFromTheSegment) {
  for (const TPointF half : {TPointF{135, 0}, TPointF{0, -15}, TPointF{130, 12}, TPointF{-3, 4}, TPointF{0, 0}}) {
    for (const uint8_t trim : {0, 255}) {
      constexpr float kHalfWidth = 6.3f;
      const double length = std::hypot(half.X, half.Y);
      // Positions run along the segment from -length to length, with 0 at the centre. A trim of
      // 255 cuts one half width off the start but stops at the middle: for half = -3, 4 the length
      // is 5, and 6.3 - 5 is held to 0.
      const double start = std::min(0.0, trim * kHalfWidth / 255 - length);
      ExpectCoverage(
          [&](TPixelSurface& s) {
            s.ThickLineAA(kX - half.X, kY - half.Y, kX + half.X, kY + half.Y, kHalfWidth, kWhite, {.Start = trim},
                          0.8f);
          },
          [&](double dx, double dy) {
            // A segment without length is a dot, so the projection is skipped rather than divided
            // by zero.
            const double along =
                length > 0 ? std::clamp((dx * half.X + dy * half.Y) / length, start, length) / length : 0;
            return 0.8 * Unit(kHalfWidth - std::hypot(dx - along * half.X, dy - along * half.Y));
          });
    }
  }
}

TEST(Shapes, SpansFadeBetweenTheirOuterAndInnerEnds) {
  TTestSurface surface({3, 8});
  surface.VSpanAA(0, 1.5f, 1.5f, 4.25f, 4.25f, kWhite, ccLinear, 256);
  // The arguments are inner top, outer top, inner bottom and outer bottom. Between the inner ends,
  // 3 to 5, the span has its full alpha; above, row y gets (y - 0 + 1) / (3 - 0 + 1) of it, so row
  // 0 gets a quarter of 127, which is 31.
  surface.VSpanAA(1, 3, 0, 5, 6, kWhite, ccLinear, 128);
  surface.VSpanAA(2, 0.75f, 0.75f, 1, 1, kWhite, ccStrong, 256);
  EXPECT_EQ(Column(surface, 0), (std::vector{0, 127, 255, 255, 255, 63, 0, 0}));
  EXPECT_EQ(Column(surface, 1), (std::vector{31, 63, 95, 127, 127, 127, 63, 0}));
  EXPECT_EQ(Column(surface, 2), (std::vector{127, 255, 0, 0, 0, 0, 0, 0}));
}

TEST(Shapes, ACurveSpanJoinsEachColumnToTheOneBefore) {
  TCurveSpan span;
  const auto ends = [&] { return std::vector{span.OuterTop, span.OuterBottom, span.Top, span.Bottom}; };
  span.Advance(12, 10, 1, {cfStart});
  EXPECT_EQ(ends(), (std::vector<float>{9, 13, 9, 13}));
  // The outer ends are the previous column's ends. The new ones reach from the previous heights to
  // the new ones, widened by 1: 10 to 20 gives 9 to 21, which leaves no gap in a steep curve. A
  // detached column skips this and covers its own heights alone.
  span.Advance(20, 20, 1);
  EXPECT_EQ(ends(), (std::vector<float>{9, 13, 9, 21}));
  span.Advance(15, 15, 1);
  EXPECT_EQ(ends(), (std::vector<float>{9, 21, 14, 21}));
  span.Advance(3, 4, 1, {cfDetached});
  EXPECT_EQ(ends(), (std::vector<float>{14, 21, 2, 5}));
}

TEST(Shapes, DiscsAndRings) {
  for (const auto& radii :
       {std::pair{0.0f, 0.7f}, {0, 20.3f}, {0, 139}, {0.5f, 9}, {3, 10}, {9, 10}, {130, 138.5f}, {12, 8}}) {
    const float inner = radii.first;
    const float outer = radii.second;
    SCOPED_TRACE(testing::Message() << inner << " to " << outer);
    // This stands in for radius - d without a square root and is close near the rim: radius 10 at
    // 9.5 gives 0.4875 instead of 0.5. One pixel inside the rim it misses 1 by 1 / (2 * radius),
    // which is the 128 / outer of the tolerance.
    const auto edge = [](double radius, double d) { return (radius * radius - d * d) / (2 * radius); };
    // A disc is filled from a pixel inside its rim, where the approximation has not quite reached 1.
    const double tolerance = inner == 0 && outer > 1 ? 2 + 128 / outer : 2;
    ExpectRadialCoverage(
        [&](TPixelSurface& s) { s.CircleAA(kX, kY, inner, outer, kWhite, 0.75f); },
        [&](double d) { return 0.75 * Unit(edge(outer, d)) * (inner > 1 ? Unit(-edge(inner - 1, d)) : 1); }, tolerance);
  }
}

TEST(Shapes, SubpixelCirclesShiftBlueLeftAndRedRight) {
  TTestSurface surface({21, 21});
  surface.SetPenMode(pmAdd);
  // Blue reaches further left than green, and green further than red. The alpha byte stays
  // unwritten, and the call leaves the copying pen behind, whatever was set before it.
  surface.CircleAASubpixel(10, 10, 0, 6.5f, kWhite);
  const TPixel left = surface.GetPixel(4, 10);
  EXPECT_GT(ChannelOf(left, chBlue), ChannelOf(left, chGreen));
  EXPECT_GT(ChannelOf(left, chGreen), ChannelOf(left, chRed));
  EXPECT_EQ(surface.GetPixel(10, 10), kWhite & ~kAlphaMask);
  EXPECT_EQ(surface.PenMode(), pmCopy);
}

TEST(Shapes, GlowsAndFades) {
  // The falloff is 1 at the inner radius and 0 at the outer one. Strength 16 bends it: halfway, at
  // 15, it is (sqrt(17) - 1) / 16, about 0.2 instead of 0.5.
  ExpectRadialCoverage([](TPixelSurface& s) { s.GlowCircleAA(kX, kY, 8, 22, kWhite, 0.5f, 16); },
                       [](double d) { return 0.5 * Unit(d - 7) * Unit((std::pow(17, 1 - (d - 8) / 14) - 1) / 16); });
  for (const bool hard : {false, true}) {
    ExpectRadialCoverage([&](TPixelSurface& s) { s.FadeRingAA(kX, kY, 5, 21, kWhite, 1, hard); },
                         [&](double d) { return Unit(21 - d) * std::pow(Unit((d - 5) / 16), hard ? 4 : 1); });
  }
  const auto nearness = [](double dx, double dy) { return 1 - std::hypot(dx, dy / 0.125) / 135; };
  ExpectCoverage([](TPixelSurface& s) { s.GlowEllipseAA(kX, kY, 135, 0.125f, kWhite, 1, 0); }, nearness);
  ExpectCoverage(
      [](TPixelSurface& s) {
        s.SetPenMode(pmAdd);
        s.GlowEllipseAA(kX, kY, 135, 0.125f, 0x66666666, 1, 3);
      },
      [&](double dx, double dy) { return 0.4 * (std::pow(4, nearness(dx, dy)) - 1) / 3; });
  // The colour's alpha, 0x20 of 256, is the brightness kept at the rim. Beyond the rim nearness
  // turns negative and the result goes on falling, to zero at 1.25 radii, so white pixels further
  // out must turn black.
  ExpectCoverage(
      [](TPixelSurface& s) {
        s.FillRect(s.GetBounds(), kWhite);
        s.SetPenMode(pmModulate);
        s.GlowEllipseAA(kX, kY, 135, 0.125f, 0x20000000, 0.5f, 0);
      },
      [&](double dx, double dy) { return 0.125 + 0.5 * nearness(dx, dy); });
}

double PatternAt(const TRingPattern& pattern, double dx, double dy, double outer) {
  const auto triangle = [](double x) { return std::abs(2 * (x - std::floor(x)) - 1); };
  const double d = std::hypot(dx, dy);
  // The angle starts straight up, and Count waves fit into a full turn, each 1 at its start and 0
  // halfway. The steps that follow build on each other, so their order matters; rfAxes discards
  // the wave altogether.
  double w = triangle((std::atan2(-dx, -dy) + pattern.Phase) * pattern.Count / (2 * kPi));
  if (!pattern.Flags.Has(rfLinear)) w *= w;
  if (pattern.Flags.Has(rfAxes)) w = std::atan2(dx * dx, dy * dy) * 2 / kPi;
  // A negative shape cuts off the low part and stretches the rest back to 1: -0.5 turns 0.75 into
  // 0.5, and -9 leaves nothing to draw. A positive shape may pass 1, which is clamped after the
  // later factors.
  w = pattern.Shape < 0 ? std::max(w + pattern.Shape, 0.0) / (1 + pattern.Shape) : w + pattern.Shape;
  if (pattern.Flags.Has(rfSquare)) w *= w;
  if (pattern.Flags.Has(rfBump)) w = std::pow(w * (w - 2), 2);
  if (pattern.Flags.Has(rfFadeCenter)) w *= 1 - std::pow(1 - d / outer, 2);
  if (pattern.Flags.Has(rfGrooves)) w *= 1 - pattern.RadialAmplitude * triangle(d * pattern.RadialFrequency / 2);
  return w;
}

TEST(Shapes, PatternedRings) {
  const TRingPattern patterns[] = {
      {3, {}, 0.4f},
      {5, {rfLinear}, -9},
      {2, {rfSquare, rfFadeCenter, rfGrooves}, 0.5f, 0.8f, 0.3f, -0.2f},
      {0, {rfAxes, rfBump}, 0, 0, 0, 0.3f},
  };
  for (const TRingPattern& pattern : patterns) {
    for (const TPenMode mode : {pmCopy, pmAdd}) {
      // With an inner radius of 0 the last factor, d + 1, is at least 1, so the copying pen tests
      // a disc and the adding pen a ring.
      const float inner = mode == pmCopy ? 0 : 12;
      ExpectCoverage(
          [&](TPixelSurface& s) {
            s.SetPenMode(mode);
            s.PatternRingAA(kX, kY, inner, 21, kWhite, 0.9f, pattern);
          },
          [&](double dx, double dy) {
            const double d = std::hypot(dx, dy);
            return 0.9 * PatternAt(pattern, dx, dy, 21) * Unit(21 - d) * Unit(d - inner + 1);
          });
    }
  }
}

TEST(Shapes, APatternedDiscHasNoHoleAtItsCentre) {
  TTestSurface surface({9, 9});
  surface.PatternRingAA(4, 4, 0, 4, kWhite, 1, {.Count = 2});
  EXPECT_EQ(Column(surface, 4), (std::vector{0, 255, 255, 255, 255, 255, 255, 255, 0}));
}

TEST(Shapes, WildArgumentsStayInsideTheClip) {
  const float values[] = {NAN, INFINITY, -INFINITY, 3e38f, -1e20f, 4e5f, -4e5f, 1e-30f, 0, -1, 0.4f, 1, 7.5f, 12, 30};
  std::minstd_rand random;
  const auto any = [&] { return values[random() % std::size(values)]; };
  constexpr TRect kClip{3, 2, 12, 13};
  TTestSurface surface({16, 16});
  const TClipScope clip(surface, kClip);
  for (int round = 0; round < 5000; ++round) {
    const float a = any(), b = any(), c = any(), d = any(), e = any(), f = any();
    surface.SetPenMode(TPenMode(round % 5));
    surface.FillRectF({a, b, c, d}, kWhite);
    surface.ScaleColors(surface.GetBounds(), a);
    surface.LineAA(a, b, c, d, round % 3, kWhite);
    surface.ThickLineAA(a, b, c, d, e, kWhite, {99, 0}, f);
    surface.VSpanAA(3, a, b, c, d, kWhite, ccSlight, 256);
    surface.CircleAA(a, b, c, d, kWhite, e);
    surface.GlowCircleAA(a, b, c, d, kWhite, e, f);
    surface.GlowEllipseAA(a, b, c, d, kWhite, e, f);
    surface.FadeRingAA(a, b, c, d, kWhite, e, round % 2);
    // The count runs from -2 to 4 and the flags through 64 bit patterns. With the five pens this
    // repeats after 2240 rounds, so 5000 rounds meet each combination at least twice.
    surface.PatternRingAA(a, b, c, d, kWhite, e, {round % 7 - 2, TRingFlags::FromBits(round % 64), f, a, b, c});
  }
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (PointInRect(kClip, {x, y})) continue;
      ASSERT_EQ(surface.GetPixel(x, y), 0u) << "at " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace evo
