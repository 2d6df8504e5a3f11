/*
 * Checks the slider's geometry and its mouse handling on a control of 31 x 121 pixels, or 121 x 31
 * when lying. With a handle of 21 pixels the travel is 100 pixels for the values 0 to 100, so a
 * pixel is a value and expected positions can be worked out by hand. Turn restores this state and
 * is called again wherever a test changes orientation. PointOf converts a value to the screen
 * point where the mouse is to act, and Pointer reads back where the cursor ended up.
 */
#include "controls/CommonQuickControls/VectorSlider.h"
#include "support/AutoRepeat.h"
#include "tests/controls/WheelTest.h"

namespace evo {
namespace {

class Slider : public TWheelTest<TVectorSlider> {
 protected:
  Slider() {
    FWheel->SetOptions({});
    FWheel->SetHandleSize(21);
    FWheel->SetMoveSpeed(16);
    Turn(trVertical);
  }

  /// A pixel for each of the values from 0 to 100.
  void Turn(TTrackBarOrientation orientation) {
    FWheel->SetOrientation(orientation);
    FWheel->SetBoundsRect(orientation == trVertical ? Bounds(40, 40, 31, 121) : Bounds(40, 40, 121, 31));
    SetRange(0, 100, 50);
    // Handles what the changes above have queued, so that repaints seen later come from the test
    // itself; the releases are counted from zero after it.
    PumpMessages();
    FReleases = 0;
  }

  /// On the screen.
  TPoint PointOf(int value, int across = 15) const {
    // The middle of the handle is 10 pixels from the end of the control at both extremes: value 0
    // is at row 110 and value 100 at row 10.
    return FWheel->ClientToScreen(FWheel->IsVertical() ? TPoint{across, 110 - value} : TPoint{10 + value, across});
  }

  static TPoint Pointer() {
    POINT point{};
    GetCursorPos(&point);
    return ToPoint(point);
  }
};

TEST_F(Slider, TheHandleTravelsFromEndToEnd) {
  // The handle is 13 pixels across, which leaves 9 on either side of it in the 31.
  EXPECT_EQ(FWheel->HandleRect(0), (TRectF{9, 100, 22, 121}));
  EXPECT_EQ(FWheel->HandleRect(1), (TRectF{9, 0, 22, 21}));
  FWheel->SetRailStyle(VSR_Carved);
  // The carved rail takes 5 pixels from the travel at both ends, 121 to 116 and 0 to 5.
  EXPECT_EQ(FWheel->HandleRect(0).Bottom, 116);
  EXPECT_EQ(FWheel->HandleRect(1).Top, 5);
  FWheel->SetRailStyle(VSR_Line);
  Turn(trHorizontal);
  EXPECT_EQ(FWheel->HandleRect(0), (TRectF{0, 9, 21, 22}));
  EXPECT_EQ(FWheel->HandleRect(1), (TRectF{100, 9, 121, 22}));
}

TEST_F(Slider, PanningMovesTheRailAndLeavesTheDotsOnTheOtherSide) {
  FWheel->SetPauses({50});
  EXPECT_EQ(FWheel->GetRect_Outside(), (TRect{-4, 0, 35, 125}));
  FWheel->SetRulerPan(1);
  // A pan of 1 brings the handle to the right edge, and the 4 pixels that reached beyond that edge
  // are gone.
  EXPECT_EQ(FWheel->HandleRect(0).Right, 31);
  EXPECT_EQ(FWheel->GetRect_Outside(), (TRect{-4, 0, 31, 125}));
  FWheel->SetVectorOptions({vwAltRulerPan});
  FWheel->SetRulerPan(-1);
  // With vwAltRulerPan the handle stays centred at 9, though the overhang on the left still goes.
  EXPECT_EQ(FWheel->HandleRect(0).Left, 9);
  EXPECT_EQ(FWheel->GetRect_Outside(), (TRect{0, 0, 35, 125}));
}

TEST_F(Slider, FitsItsTravelToWholeRulerStepsUnlessThatLeavesNone) {
  AddOptions({wwAutoSize});
  FWheel->SetHeight(231);
  FWheel->SetRulerSteps(8, 4);
  // The travel of 231 - 21 = 210 becomes 224, the nearest multiple of 8 * 4 = 32. The 14 pixels
  // gained are split evenly, so the top moves from 40 to 33.
  EXPECT_EQ(FWheel->BoundsRect(), Bounds(40, 33, 31, 245));
  FWheel->SetHeight(31);
  FWheel->SetRulerSteps(8, 4);
  // A travel of 10 would round to no steps, so the height is left as it is.
  EXPECT_EQ(FWheel->Height(), 31);
}

TEST_F(Slider, ScalingKeepsWhatIsCentredOnWholePixels) {
  FWheel->SetRailSize(3);
  FWheel->ScaleBy(2, 1);
  // Plain doubling would give 42, 6 and 62; these come out odd, as they were, and so keep a middle
  // pixel. The length doubles exactly.
  EXPECT_EQ(FWheel->HandleSize(), 41);
  EXPECT_EQ(FWheel->RailSize(), 7);
  EXPECT_EQ(FWheel->RailPressedSize(), 4);
  EXPECT_EQ(FWheel->BoundsRect().Size(), (TSize{63, 242}));
}

TEST_F(Slider, CanRepaintJustAroundItsHandle) {
  AddOptions({wwInvalidateHandle});
  PumpMessages();
  FWheel->SetValue(60);
  // The handle covers rows 90 to 111 at 50 and 80 to 101 at 60. The box spans both and 4 pixels
  // below them.
  EXPECT_EQ(PendingBox(), (TRect{49, 80, 62, 115}));
  Turn(trHorizontal);
  FWheel->SetValue(60);
  EXPECT_EQ(PendingBox(), (TRect{90, 49, 121, 66}));
}

TEST_F(Slider, ARightClickJumpsAndGoesOnAsADrag) {
  AddOptions({wwNoRightClick});
  for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
    Turn(orientation);
    MoveMouse(PointOf(20));
    PressMouse(mbRight);
    EXPECT_EQ(Value(), 20);
    MoveMouse(PointOf(30));
    ReleaseMouse(mbRight);
    EXPECT_EQ(Value(), 30);
    EXPECT_EQ(FReleases, 2);
  }
}

TEST_F(Slider, OneWithoutRoomToTravelJumpsToItsMinimum) {
  // The travel is zero at 21 and negative at 10, so no value can be worked out from the position.
  for (const int height : {21, 10}) {
    FWheel->SetValue(50);
    FWheel->SetHeight(height);
    ClickAt(CenterOf(*FWheel), mbRight);
    EXPECT_EQ(Value(), 0);
  }
}

TEST_F(Slider, AHeldButtonWalksTheHandleToThePointerAndStops) {
  AddOptions({wwSliderIncMode});
  FWheel->SetMoveSpeed(7 * 16);
  for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
    Turn(orientation);
    MoveMouse(PointOf(90));
    PressMouse();
    for (const int target : {90, 15}) {
      MoveMouse(PointOf(target));
      // Neither the way from 50 to 90 nor that from 90 to 15 is a multiple of 7, so arriving
      // exactly takes more than whole steps of seven.
      EXPECT_TRUE(PumpUntil([&] { return Value() == target; }));
      const int changes = FChanges;
      // Ticks the timer by hand, so that a handle that went on past the pointer would show at
      // once.
      for (int tick = 0; tick < 3; ++tick) AutoRepeatTimer()->OnTimer(nullptr);
      EXPECT_EQ(FChanges, changes);
    }
    EXPECT_EQ(FReleases, 0);
    ReleaseMouse();
    EXPECT_EQ(FReleases, 1);
    EXPECT_EQ(Pointer(), PointOf(15));
    EXPECT_EQ(FClock.CallbackCount(), 0);
  }
}

TEST_F(Slider, AfterADragThePointerIsBackOnTheHandle) {
  AddOptions({wwSliderIncMode});
  FWheel->SetMoveSpeed(32);
  for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
    Turn(orientation);
    DragMouse(PointOf(55), PointOf(65, 18));
    // The speed of 32 gives two values a pixel: 10 pixels take 50 to 70, and the pointer is moved
    // on to where the handle now is.
    EXPECT_EQ(Value(), 70);
    EXPECT_EQ(Pointer(), PointOf(70, 18));
    DragMouse(PointOf(70), PointOf(60, 90));
    // 90 is far outside the slider's 31 pixels, so the pointer comes back at 30, the last one
    // across.
    EXPECT_EQ(Pointer(), PointOf(50, 30));
  }
  AddOptions({wwNoMouseRelocation});
  DragMouse(PointOf(50), PointOf(60));
  EXPECT_EQ(Pointer(), PointOf(50));
}

}  // namespace
}  // namespace evo
