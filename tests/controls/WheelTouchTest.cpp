/*
 * Sends fingers, gestures and the system's mouse copies of touches to a knob, and checks its
 * value, its pressed state and its releases. `Finger` sends to the form at a point measured from
 * the wheel's centre, while `Gesture` calls the wheel's handler directly. Both act on the
 * fixture's one wheel, so the value and the release count carry over between the steps of a test.
 * A down or a begin has to come before the moves that belong to it.
 */
#include <functional>

#include "support/AutoRepeat.h"
#include "tests/controls/WheelTest.h"
#include "tests/kit/FakeTouch.h"

namespace evo {
namespace {

class WheelTouch : public TWheelTest<> {
 protected:
  WheelTouch() {
    FWheel->ControlStyle().Include(csTouch);
    FWheel->SetValue(1000);
  }

  /// Answers the value afterwards.
  int Finger(DWORD id, DWORD action, TPoint fromCentre) {
    // Offsets count from the centre, not from the finger's last place: {0, -10} and then {0, -20}
    // are 20 pixels in all, which takes 1000 to 1040 and then 1080.
    FTouch.Send(*FForm, {TouchInput(id, action, CenterOf(*FWheel) + fromCentre)});
    return Value();
  }

  bool Gesture(TGestureID id, TSet<TGestureFlag> flags, double angle, int distance) {
    TGestureEventInfo info;
    info.GestureID = id;
    info.Flags = flags;
    info.Angle = angle;
    info.Distance = distance;
    // Starts as false, so a true answer can only come from the wheel. The refused pan depends on
    // this.
    bool handled = false;
    FWheel->HandleGesture(info, handled);
    return handled;
  }

  TFakeTouch FTouch;
};

TEST_F(WheelTouch, TheFirstFingerDragsTwiceAsFastAsTheMouse) {
  Finger(1, TOUCHEVENTF_DOWN, {});
  EXPECT_TRUE(FWheel->Pressed());
  EXPECT_EQ(Finger(1, TOUCHEVENTF_MOVE, {0, -10}), 1040);
  Finger(2, TOUCHEVENTF_DOWN, {5, 5});
  EXPECT_EQ(Finger(2, TOUCHEVENTF_MOVE, {5, -30}), 1040);
  EXPECT_EQ(Finger(1, TOUCHEVENTF_MOVE, {0, -20}), 1080);

  Finger(1, TOUCHEVENTF_UP, {0, -20});
  EXPECT_FALSE(FWheel->Pressed());
  // Lifting the first finger ends the drag; the second, still down, does not take it over.
  EXPECT_EQ(Finger(2, TOUCHEVENTF_MOVE, {5, -40}), 1080);
  Finger(2, TOUCHEVENTF_UP, {5, -40});
  EXPECT_EQ(FReleases, 1);
}

TEST_F(WheelTouch, OnlyStrayingAcrossTheDragAxisSlowsADrag) {
  // Straight travel gives 4 a pixel, so 212 pixels make 848. Straying 212 pixels across the axis
  // halves the 40 that 10 pixels would give.
  const struct {
    TTrackBarOrientation Orientation;
    TPoint Travel;
    int Change;
  } drags[] = {{trVertical, {212, -10}, 20}, {trHorizontal, {212, 0}, 848}, {trHorizontal, {10, 212}, 20}};
  for (const auto& drag : drags) {
    FWheel->SetOrientation(drag.Orientation);
    // The value carries over from drag to drag, so each row is checked as a difference.
    const int before = Finger(1, TOUCHEVENTF_DOWN, {});
    EXPECT_EQ(Finger(1, TOUCHEVENTF_MOVE, drag.Travel) - before, drag.Change);
    Finger(1, TOUCHEVENTF_UP, drag.Travel);
  }
}

TEST_F(WheelTouch, AnAltTouchADoubleTapAndATwoFingerTapReset) {
  // Without a default value the tap still counts as handled, but it releases nothing.
  EXPECT_TRUE(Gesture(igiTwoFingerTap, {}, 0, 0));
  EXPECT_EQ(FReleases, 0);
  FWheel->SetDefaultValue(7);
  Gesture(igiTwoFingerTap, {}, 0, 0);
  {
    const THeldKey alt(VK_MENU);
    Finger(1, TOUCHEVENTF_DOWN, {});
  }
  // The touch with Alt has reset the value and started no drag, so this move changes nothing.
  EXPECT_EQ(Finger(1, TOUCHEVENTF_MOVE, {0, -10}), 7);
  Finger(1, TOUCHEVENTF_UP, {0, -10});
  EXPECT_EQ(FReleases, 2);

  FWheel->MouseDown(mbLeft, {ssTouch, ssDouble}, 5, 5);
  EXPECT_EQ(FReleases, 2) << "the system's copy of a touch that the wheel has had";
  FWheel->ControlStyle().Exclude(csTouch);
  FWheel->MouseDown(mbLeft, {ssTouch, ssDouble}, 5, 5);
  EXPECT_EQ(FReleases, 3);
}

TEST_F(WheelTouch, ZoomingAndRotatingAreDrags) {
  Gesture(igiZoom, {gfBegin}, 0, 100);
  EXPECT_TRUE(FWheel->Pressed());
  Gesture(igiZoom, {}, 0, 120);
  Gesture(igiZoom, {gfEnd}, 0, 130);
  EXPECT_EQ(Value(), 1030);

  // The turn ends at -0.5 and adds 64, which fits 128 a radian counted from zero; a negative angle
  // raises the value.
  Gesture(igiRotate, {gfBegin}, 2, 0);
  Gesture(igiRotate, {}, -0.25, 0);
  Gesture(igiRotate, {gfEnd}, -0.5, 0);
  EXPECT_EQ(Value(), 1030 + 64);
  EXPECT_FALSE(FWheel->Pressed());
  EXPECT_EQ(FReleases, 2);
  EXPECT_FALSE(Gesture(igiPan, {gfBegin}, 0, 0));
}

TEST_F(WheelTouch, TheEndOfAFingerDragOrAGestureLeavesNoDelayedReleaseBehind) {
  AddOptions({wwDelayedChange});
  const std::pair<const char*, std::function<void()>> drags[] = {
      {"finger",
       [&] {
         Finger(1, TOUCHEVENTF_DOWN, {});
         Finger(1, TOUCHEVENTF_MOVE, {0, -10});
         Finger(1, TOUCHEVENTF_UP, {0, -10});
       }},
      {"zoom",
       [&] {
         Gesture(igiZoom, {gfBegin}, 0, 100);
         Gesture(igiZoom, {gfEnd}, 0, 130);
       }},
      {"rotation",
       [&] {
         Gesture(igiRotate, {gfBegin}, 0, 0);
         Gesture(igiRotate, {gfEnd}, -0.5, 0);
       }},
  };
  for (const auto& [name, drag] : drags) {
    FReleases = 0;
    drag();
    EXPECT_EQ(FReleases, 1) << name;
    EXPECT_FALSE(AutoRepeatTimer()->Enabled()) << name;
    // Fires a timer left running by hand, so a second release would show without waiting for it.
    if (AutoRepeatTimer()->Enabled()) AutoRepeatTimer()->OnTimer(nullptr);
    EXPECT_EQ(FReleases, 1) << name << ", when the drag has rested";
  }
}

}  // namespace
}  // namespace evo
