/*
 * Checks small helpers for numbers, rectangles and text at the inputs where a simple version would
 * slip: products beyond 64 bits, negative indexes, empty intersections, empty items and malformed
 * numbers. The helpers are independent of each other, but some change their arguments in place, so
 * the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "support/MathTools.h"
#include "support/NumberFormat.h"
#include "support/RectTools.h"
#include "support/TextTools.h"

namespace evo {
namespace {

TEST(MathTools, IntegersNeitherOverflowNorMindCrossedLimits) {
  // The product is 2^64, which a 64-bit intermediate could not hold.
  EXPECT_EQ(MulDiv64(int64_t{1} << 62, 4, 8), int64_t{1} << 61);
  EXPECT_EQ(MulDiv64(-7, 1, 2), -3);
  // The upper limit is applied last, so it wins when the limits are crossed.
  EXPECT_EQ(Clamp64(5, 9, 2), 2);
}

TEST(MathTools, WrapIndexGoesRoundEitherWay) {
  EXPECT_EQ(WrapIndex(-1, 5), 4);
  EXPECT_EQ(WrapIndex(5, 5), 0);
  EXPECT_EQ(WrapIndex(-11, 5), 4);
  // An index beyond 32 bits must not be cut off before the remainder is taken.
  EXPECT_EQ(WrapIndex(int64_t{1} << 31, 3), 2);
}

TEST(MathTools, PowerTakesEachOfItsRoads) {
  EXPECT_EQ(PowerF(0, 0), 1);
  EXPECT_EQ(PowerF(0, 2), 0);
  EXPECT_EQ(PowerF(2, 3), 8);
  EXPECT_FLOAT_EQ(PowerF(2, -1), 0.5f);
  EXPECT_FLOAT_EQ(PowerF(9, 0.5f), 3);
  // The exponent is far too large for an integer, so it cannot be handled by repeated
  // multiplication.
  EXPECT_EQ(PowerF(0.5f, 1e20f), 0);
}

// The arguments are y and then x, with y growing downwards: (1, 0) points down, (0, -1) left, (-1,
// 0) up and (0, 1) right.
TEST(MathTools, VectorAngleTurnsClockwiseFromStraightDown) {
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  EXPECT_EQ(VectorAngle(1, 0), 0);
  EXPECT_FLOAT_EQ(VectorAngle(0, -1), kQuarter);
  EXPECT_FLOAT_EQ(VectorAngle(-1, 0), 2 * kQuarter);
  EXPECT_FLOAT_EQ(VectorAngle(0, 1), 3 * kQuarter);
}

TEST(RectTools, RightAndBottomEdgesAreOutside) {
  TRect rect{0, 0, 10, 10};
  EXPECT_TRUE(PointInRect(rect, {0, 9}));
  EXPECT_FALSE(PointInRect(rect, {10, 0}));
  EXPECT_FALSE(RectsOverlap(rect, {0, 10, 10, 20}));

  RectIntersectWith(rect, {4, -5, 20, 8});
  EXPECT_EQ(rect, (TRect{4, 0, 10, 8}));
  RectIntersectWith(rect, {30, 2, 40, 6});
  // Without overlap, right and bottom are pulled up to left and top, so the result is empty and
  // never inverted.
  EXPECT_EQ(rect, (TRect{30, 2, 30, 2}));
}

TEST(RectTools, SnapsToAdjoiningEdgesAndOnlyThenLinesUp) {
  const TRect other{100, 100, 200, 200};
  const struct {
    const char* What;
    TRect Moving;
    TPoint Snapped;
    TPoint Reach;
  } cases[] = {
      {"to the right", Bounds(204, 130, 50, 50), {200, 130}, {4, 10}},
      {"to the left, tops in line", Bounds(47, 105, 50, 50), {50, 100}, {3, 5}},
      {"below, right edges in line", Bounds(152, 194, 50, 50), {150, 200}, {2, 6}},
      {"above", Bounds(120, 41, 50, 50), {120, 50}, {10, 9}},
      {"inside, adjoining nothing", Bounds(102, 102, 50, 50), {102, 102}, {10, 10}},
      {"near an edge's line, but far along it", Bounds(204, 300, 50, 50), {204, 300}, {10, 10}},
  };
  for (const auto& c : cases) {
    TRect result = c.Moving;
    // Goes in as the farthest distance to snap and comes back as the distance moved, or still 10
    // on an axis that did not snap. In the second case the right edge moves from 97 to 100, a
    // reach of 3, and the top from 105 to 100, a reach of 5.
    TPoint reach{10, 10};
    SnapRectToRect(result, c.Moving, other, reach.X, reach.Y);
    EXPECT_EQ(result, Bounds(c.Snapped.X, c.Snapped.Y, 50, 50)) << c.What;
    EXPECT_EQ(reach, c.Reach) << c.What;
  }
}

TEST(TextTools, ItemsComeOffOneByOne) {
  std::wstring items = L"Bass,,7";
  EXPECT_EQ(ExtractFirstItem(items), L"Bass");
  // Only one comma goes with the item, so the next call finds the empty item between the two.
  EXPECT_EQ(items, L",7");
  EXPECT_EQ(ExtractFirstItem(items), L"");
  EXPECT_EQ(ExtractFirstItem(items), L"7");
  EXPECT_EQ(items, L"");

  constexpr std::wstring_view kNames[] = {L"a", L"B", L"B"};
  EXPECT_EQ(IndexOfStr(L"B", kNames), 1);
  EXPECT_EQ(IndexOfStr(L"b", kNames), -1);
}

TEST(NumberFormat, HasAPointAndNoThousandsSeparator) {
  EXPECT_EQ(FloatToStr(1234.5), L"1234.5");
  // The sum is slightly more than 0.3 in binary; the output is rounded to few enough digits to
  // hide that.
  EXPECT_EQ(FloatToStr(0.1 + 0.2), L"0.3");
  EXPECT_EQ(TryStrToFloat(L" +1234.5 "), 1234.5);
  EXPECT_EQ(TryStrToFloat(L"-.5e1"), -5);
  // Rejected are text without digits, a comma, surplus points or signs, names of special values,
  // overflow and a letter outside ASCII.
  for (const wchar_t* text : {L"", L".", L"1,5", L"1.2.3", L"+-1", L"nan", L"1e999", L"\u0131"}) {
    EXPECT_FALSE(TryStrToFloat(text)) << text;
  }
}

}  // namespace
}  // namespace evo
