/*
 * Checks Round, Floor and Ceil against one table of values, including ones that no int can hold.
 */
#include "classlib/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace evo {
namespace {

TEST(Rounding, KeepsWholeNumbersAndSurvivesWildOnes) {
  constexpr int kSmallest = std::numeric_limits<int>::min();
  // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and -2.5 gives -2. Values out of range
  // and NAN give the smallest int in all three functions.
  constexpr struct {
    double Value;
    int Nearest, Down, Up;
  } kCases[] = {{1, 1, 1, 1},
                {0.5, 0, 0, 1},
                {1.5, 2, 1, 2},
                {-2.5, -2, -3, -2},
                {-0.001, 0, -1, 0},
                {1e30, kSmallest, kSmallest, kSmallest},
                {-1e30, kSmallest, kSmallest, kSmallest},
                {NAN, kSmallest, kSmallest, kSmallest}};
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.Value);
    EXPECT_EQ(Round(test.Value), test.Nearest);
    EXPECT_EQ(Floor(test.Value), test.Down);
    EXPECT_EQ(Ceil(test.Value), test.Up);
  }
}

}  // namespace
}  // namespace evo
