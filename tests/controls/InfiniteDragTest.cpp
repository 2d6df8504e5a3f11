/*
 * Drives a drag whose cursor wraps around near the edges of the screen, with the system's cursor
 * and monitor calls replaced by fakes. A test begins a drag, and MoveTo then places the fake
 * pointer, updates the drag and returns its delta. That delta covers the movement since the
 * previous update, as old position minus new. The drag is shared state, with one active at a time.
 */
#include "controls/CommonQuickControls/InfiniteDrag.h"

#include <gtest/gtest.h>

#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"
#include "support/VistaUtil.h"

namespace evo {
namespace {

// Global because the fakes are plain functions that can't capture the fixture.
TPoint Pointer;
TRect MonitorBounds;

/// A pointer and a monitor that the test moves by hand.
class InfiniteDrag : public testing::Test {
 protected:
  InfiniteDrag() {
    MonitorBounds = {0, 0, 400, 300};
    VistaApis.GetPhysicalCursorPos = [](POINT* point) -> BOOL {
      *point = ToPOINT(Pointer);
      return TRUE;
    };
    VistaApis.SetPhysicalCursorPos = [](int x, int y) -> BOOL {
      Pointer = {x, y};
      return TRUE;
    };
    SystemServices.Monitors = [] { return std::vector<TMonitor>{{nullptr, MonitorBounds, MonitorBounds}}; };
  }
  // Ends a drag that a test left active. The body runs before the members are destroyed, so the
  // fakes are still in place.
  ~InfiniteDrag() override { EndInfiniteDrag(); }

  static TPoint MoveTo(TPoint point) {
    Pointer = point;
    UpdateInfiniteDrag();
    return InfiniteDragDelta();
  }

  // Initialized before the constructor's body replaces the functions, so these hold the real ones
  // and put them back afterwards.
  TScopedValue<TVistaApis> FRealApis{VistaApis, VistaApis};
  TScopedValue<TSystemServices> FRealServices{SystemServices, SystemServices};
};

TEST_F(InfiniteDrag, TheCursorWrapsWithoutThatCountingAsMovement) {
  ASSERT_TRUE(BeginInfiniteDrag(nullptr, {368, 40}, {}));
  EXPECT_EQ(MoveTo({378, 30}), (TPoint{-10, 10}));
  // The wrap keeps 32 pixels from each edge, so it jumps by 400 - 64 = 336 across and 300 - 64 =
  // 236 down: 378 becomes 42 and 30 becomes 266.
  EXPECT_EQ(Pointer, (TPoint{42, 266}));
  EXPECT_EQ(MoveTo(Pointer), TPoint{});

  // A second drag is refused and leaves the first as it was: ending still returns the cursor to
  // where the first began.
  EXPECT_FALSE(BeginInfiniteDrag(nullptr, {1, 1}, {ssPen}));
  EXPECT_TRUE(EndInfiniteDrag());
  EXPECT_EQ(Pointer, (TPoint{368, 40}));
  EXPECT_FALSE(EndInfiniteDrag());
}

TEST_F(InfiniteDrag, APenIsNeverMoved) {
  BeginInfiniteDrag(nullptr, {368, 40}, {ssPen});
  // A pen can't wrap, so its movement counts three times, and it stays where it is at the end.
  EXPECT_EQ(MoveTo({378, 30}), (TPoint{-30, 30}));
  EndInfiniteDrag();
  EXPECT_EQ(Pointer, (TPoint{378, 30}));
}

TEST_F(InfiniteDrag, AnAxisThatIsClippedTooNarrowlyDoesNotWrap) {
  const RECT clip{100, 0, 150, 200};
  ASSERT_TRUE(ClipCursor(&clip));
  BeginInfiniteDrag(nullptr, {110, 160}, {});
  // The limits were taken when the drag began. The clip is 50 wide, less than the two margins of
  // 32, so x stays; its height of 200 wraps y by 136, from 170 to 34.
  ClipCursor(nullptr);
  MoveTo({105, 170});
  EXPECT_EQ(Pointer, (TPoint{105, 34}));
}

TEST_F(InfiniteDrag, ACursorThatCannotBeMovedDoesNotMakeTheDragJump) {
  VistaApis.SetPhysicalCursorPos = [](int, int) -> BOOL { return FALSE; };
  BeginInfiniteDrag(nullptr, {368, 40}, {});
  MoveTo({378, 40});
  // Had the drag trusted the failed wrap to 42, this step would come out as -338.
  EXPECT_EQ(MoveTo({380, 40}), (TPoint{-2, 0}));
}

}  // namespace
}  // namespace evo
