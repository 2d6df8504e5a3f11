/*
 * Drives the knob, and in places the slider, through drags, clicks, wheel turns, held buttons and
 * pen strokes. A gesture touches state that the whole process shares: the mouse capture, the
 * visibility and place of the cursor, the infinite drag and the auto-repeat timer. ExpectIdle
 * checks that this has been given back, and many tests end with it. Most gestures go through the
 * simulated mouse, but some call the handlers directly. The last tests use wheels without room or
 * range and wheels that are destroyed by their own events.
 */
#include <numbers>

#include "classlib/Menus.h"
#include "controls/CommonQuickControls/InfiniteDrag.h"
#include "controls/CommonQuickControls/VectorSlider.h"
#include "support/AutoRepeat.h"
#include "tests/controls/WheelTest.h"
#include "toolkit/QuickCursors.h"

namespace evo {
namespace {

// ShowCursor returns the display count after changing it. Raising and lowering it leaves the count
// as it was, and a negative one means hidden.
bool IsCursorHidden() {
  ShowCursor(TRUE);
  return ShowCursor(FALSE) < 0;
}

/// The knob is set up like the editor's Tension knob: a full circle from straight down, 32 values a pixel, and a pause
/// in the middle.
class WheelMouse : public TWheelTest<> {
 protected:
  WheelMouse() {
    SetRange(-8192, 8192, -320);
    FWheel->SetDefaultValue(0);
    // 512 is 32 values a pixel, the figure behind the sums in these tests.
    FWheel->SetMoveSpeed(512);
    FWheel->SetFXWhen(FX_OnOver);
    AddOptions({wwCentered, wwPause, wwSmoothing, wwTweakSmoothing});
    FWheel->SetVectorOptions({vwPointerOnCap, vwAutoRailColor});
    FWheel->SetHotSideX(2);
    FWheel->SetHotSideY(2);
    FWheel->SetRulerSteps(0, 0);
    FWheel->SetStartAngle(float(1.5 * std::numbers::pi));
    FWheel->SetEndAngle(FWheel->StartAngle());
    FWheel->SetPauseStepStyle(VWPS_Ruler);
    FWheel->SetRailStyle(VWR_FlatGauge);
    FWheel->SetGearSize(0.85f);
    FWheel->SetCapShadowSize(0.4f);
    FWheel->SetDentSize(0.08f);
  }

  void Press(TMouseButton button = mbLeft) {
    MoveMouse(FCentre);
    PressMouse(button);
  }
  int DragUp(int pixels) {
    MoveMouseBy(0, -pixels);
    return Value();
  }
  void ExpectIdle() {
    EXPECT_FALSE(FWheel->Pressed());
    EXPECT_FALSE(FWheel->IgnoresPauses());
    EXPECT_FALSE(IsCursorHidden());
    EXPECT_FALSE(InfiniteDragState.IsActive());
    // There may be no timer yet, so it is checked for null first.
    EXPECT_FALSE(AutoRepeatTimer() && AutoRepeatTimer()->Enabled());
    EXPECT_EQ(GetCaptureControl(), nullptr);
  }

  // Taken once, while the wheel exists; the last tests still aim here after they have freed it.
  const TPoint FCentre = CenterOf(*FWheel);
};

TEST_F(WheelMouse, ADragHoldsAtThePauseFineAdjustsAndGivesTheCursorBack) {
  Press();
  EXPECT_TRUE(IsCursorHidden());
  EXPECT_EQ(DragUp(4), -192);
  // Seven pixels would lead to 32, but the pause at 0 is on the way and holds the value.
  EXPECT_EQ(DragUp(7), 0);
  EXPECT_EQ(DragUp(19), 0);
  // Of the 28 pixels since -192, 6 reach the pause, 20 are swallowed by it and the last 2 give 64.
  EXPECT_EQ(DragUp(2), 64);
  {
    const THeldKey ctrl(VK_CONTROL);
    // Ctrl cuts the speed to a quarter: 3 pixels of 8 values take 64 to 88.
    EXPECT_EQ(DragUp(3), 88);
  }
  MoveMouseBy(50, 0);
  // Four changes: -192, 0, 64 and 88. The moves held at the pause and the one sideways do not
  // count.
  EXPECT_EQ(std::tuple(Value(), FChanges, FReleases), std::tuple(88, 4, 0));

  ReleaseMouse();
  EXPECT_EQ(std::tuple(Value(), FChanges, FReleases), std::tuple(88, 4, 1));
  EXPECT_EQ(CursorPos(), FCentre);
  ExpectIdle();

  FClock.StepUntilIdle();
  EXPECT_EQ(FWheel->Glow(), 1) << "the pointer is over it again";
  MoveMouse(FForm->ClientToScreen({5, 5}));
  FClock.StepUntilIdle();
  EXPECT_EQ(FClock.CallbackCount(), 0);
  EXPECT_EQ(FWheel->Glow(), 0);
  EXPECT_EQ(FWheel->Position(), FWheel->DisplayTarget());
}

TEST_F(WheelMouse, ADragGoesOnPastTheEdgeOfTheScreen) {
  FWheel->SetMoveSpeed(16);
  // Starts above the pause at 0, which would otherwise swallow part of an upward drag.
  FWheel->SetValue(100);
  Press();
  // Enough strokes of 25 pixels to exceed the height of the screen. At 1080 rows there are 43 + 10
  // = 53, or 1325 pixels.
  const int strokes = GetSystemMetrics(SM_CYSCREEN) / 25 + 10;
  for (int stroke = 0; stroke < strokes; ++stroke) DragUp(25);
  ReleaseMouse();
  EXPECT_EQ(Value(), 100 + strokes * 25);
  EXPECT_EQ(CursorPos(), FCentre);
}

TEST_F(WheelMouse, ALostCaptureEndsTheDrag) {
  Press();
  DragUp(4);
  // Takes the capture away in the middle of the drag, as another window could. The wheel has to
  // clean up then, without waiting for the button.
  SetCapture(FHost.Handle());
  EXPECT_EQ(CursorPos(), FCentre);
  EXPECT_EQ(FReleases, 1);
  ExpectIdle();
  ReleaseCapture();
  // The drag is over, so moving changes nothing, and letting go of the button adds no second
  // release.
  EXPECT_EQ(DragUp(4), -192);
  ReleaseMouse();
  EXPECT_EQ(FReleases, 1);
}

TEST_F(WheelMouse, AClickThatChangesNothingReleasesOnlyIfAskedTo) {
  ClickAt(FCentre);
  EXPECT_EQ(FReleases, 0);
  AddOptions({wwNeedRelease});
  ClickAt(FCentre);
  EXPECT_EQ(FReleases, 1);
}

TEST_F(WheelMouse, ShiftAtThePressIgnoresThePausesForTheWholeDrag) {
  {
    // The key is up again at the end of this block, before the drag moves.
    const THeldKey shift(VK_SHIFT);
    Press();
  }
  EXPECT_EQ(FWheel->GetPauseIndicatorMode(), pimIgnored);
  // -320 + 11 * 32 = 32, straight through 0 without a hold.
  EXPECT_EQ(DragUp(11), 32);
  ReleaseMouse();
  EXPECT_EQ(FWheel->GetPauseIndicatorMode(), pimShown);
}

TEST_F(WheelMouse, TheWheelStepsExceptDuringADrag) {
  MoveMouse(FCentre);
  TurnWheel(1);
  // One notch is 256 values here, a 64th of the range of 16384.
  EXPECT_EQ(std::pair(Value(), FReleases), std::pair(-64, 1));
  PressMouse();
  TurnWheel(1);
  ReleaseMouse();
  EXPECT_EQ(std::pair(Value(), FReleases), std::pair(-64, 1));
}

TEST_F(WheelMouse, AMiddleClickOrAnAltClickResetsWithoutADrag) {
  Press(mbMiddle);
  // The reset happens at the press, so the wheel is already idle with the button still down.
  EXPECT_EQ(Value(), 0);
  ExpectIdle();
  ReleaseMouse(mbMiddle);

  FWheel->SetValue(500);
  const THeldKey alt(VK_MENU);
  Press();
  ExpectIdle();
  EXPECT_EQ(DragUp(5), 0);
  ReleaseMouse();
  // One release for the middle click and one for the Alt click; the move after the press adds
  // none.
  EXPECT_EQ(FReleases, 2);
}

TEST_F(WheelMouse, TheRightButtonSetsTheAngleOrDragsOrBelongsToTheMenu) {
  // The circle starts straight down, so a point above the centre is half way round, at 0.
  ClickAt(FCentre + TPoint{0, -15}, mbRight);
  EXPECT_EQ(std::pair(Value(), FReleases), std::pair(0, 1));

  AddOptions({wwNoRightClick});
  Press(mbRight);
  EXPECT_EQ(DragUp(40), 40 * 8) << "a fine drag, which the capture follows out of the knob";
  ReleaseMouse(mbRight);
  ExpectIdle();

  auto* menu = Create<TPopupMenu>(FForm.get());
  // Keeps the menu from opening by itself, so the test sees just whether the wheel leaves the
  // press alone.
  menu->SetAutoPopup(false);
  FWheel->SetPopupMenu(menu);
  FWheel->SetOptions({});
  // A point to the right stands for another value than the present one, so a press that the wheel
  // did take would show.
  MoveMouse(FCentre + TPoint{15, 0});
  PressMouse(mbRight);
  ExpectIdle();
  ReleaseMouse(mbRight);
  EXPECT_EQ(std::pair(Value(), FReleases), std::pair(40 * 8, 2));
}

TEST_F(WheelMouse, AHeldXButtonRepeatsThroughPausesAndPastTheLastDrag) {
  DragMouse(FCentre, FCentre + TPoint{0, 2});
  FWheel->MouseDown(mbX2, {}, 20, 20);
  // The drag of 2 pixels down takes 64 from -320, and the press of the button adds a step of 32 to
  // that.
  EXPECT_EQ(Value(), -320 - 64 + 32) << "the first step comes at once";
  EXPECT_TRUE(IsCursorHidden());
  EXPECT_TRUE(PumpUntil([&] { return Value() > 0; }));
  FWheel->MouseUp(mbX2, {}, 20, 20);
  ExpectIdle();

  const int before = Value();
  ClickAt(FCentre, mbX1);
  EXPECT_LT(Value(), before);
  // One release each for the drag, the held button and the click.
  EXPECT_EQ(FReleases, 3);
  ExpectIdle();
}

TEST_F(WheelMouse, ASmallRangeWaitsLongerBeforeItRepeats) {
  FWheel->SetMoveSpeed(16);
  SetRange(0, 32, 0);
  FWheel->MouseDown(mbX2, {}, 20, 20);
  // The first wait is 240 ms on a range of 32 values; once it repeats, the interval is 60.
  EXPECT_EQ(AutoRepeatTimer()->Interval(), 240);
  EXPECT_TRUE(PumpUntil([&] { return Value() > 1; }));
  EXPECT_EQ(AutoRepeatTimer()->Interval(), 60);
  FWheel->MouseUp(mbX2, {}, 20, 20);
}

TEST_F(WheelMouse, AnIncrementZoneShowsItsCursorAndRepeatsWhileHeld) {
  AddOptions({wwIncMode});
  FWheel->SetHotSideY(0);
  FWheel->SetCursor(crHandPoint);
  // Rows 4 and 36 are the inner edges of the two zones; one pixel further in, the wheel's own
  // cursor is back.
  for (const auto& [y, cursor] : {std::pair(4, crStepUp), {5, crHandPoint}, {35, crHandPoint}, {36, crStepDown}}) {
    MoveMouse(FWheel->ClientToScreen({20, y}));
    EXPECT_EQ(FWheel->Cursor(), cursor) << y;
  }
  PressMouse();
  EXPECT_FALSE(IsCursorHidden());
  // The pointer was left at row 36 by the loop, in the lower zone, so holding the button steps
  // down.
  EXPECT_TRUE(PumpUntil([&] { return Value() <= -320 - 3 * 32; }));
  // Row 10 would be outside the zone for a fresh press, yet a held button still counts as in it
  // and now steps up.
  MoveMouse(FWheel->ClientToScreen({20, 10}));
  EXPECT_TRUE(PumpUntil([&] { return Value() > 0; })) << "a held zone is deeper";
  MoveMouse(FCentre);
  ReleaseMouse();
  EXPECT_EQ(FWheel->Cursor(), crHandPoint);
  EXPECT_EQ(FReleases, 1);
  ExpectIdle();
}

TEST_F(WheelMouse, ALinkedWheelTakesTheOtherAxisForAsLongAsItLives) {
  auto* linked = Add<TVectorWheel>(Bounds(0, 0, 30, 30));
  FWheel->SetLinkedWheel(linked);
  AddOptions({wwFlipOrientation});
  Press();
  MoveMouseBy(2, -10);
  // With the orientation flipped, the 2 pixels across give the knob 64 values, and the 10 upward
  // go to the linked wheel at its own speed.
  EXPECT_EQ(std::pair(Value(), linked->Value()), std::pair(-256, 20));
  // Freed in the middle of the drag: the knob has to forget it and go on alone, with another 64
  // values to -192.
  linked->Free();
  MoveMouseBy(2, -10);
  ReleaseMouse();
  EXPECT_EQ(Value(), -192);
}

TEST_F(WheelMouse, APenIsThreeTimesAsFastAndSlowsAsItStraysSideways) {
  const auto penDrag = [&](int sideways) {
    FWheel->SetValue(1000);
    SetCursorPos(FCentre.X, FCentre.Y);
    FWheel->MouseDown(mbLeft, {ssPen}, 20, 20);
    SetCursorPos(FCentre.X + sideways, FCentre.Y - 10);
    // The position passed is 0, 0, while the result follows SetCursorPos: a drag goes by the
    // cursor and not by the arguments.
    FWheel->MouseMove({ssPen}, 0, 0);
    FWheel->MouseUp(mbLeft, {ssPen}, 0, 0);
    return Value() - 1000;
  };
  // 10 pixels * 32 * 3 = 960. Straying by 12 costs nothing and by 112 costs half; with a fixed
  // speed the factor of three goes as well.
  EXPECT_EQ(penDrag(12), 960);
  EXPECT_EQ(penDrag(-112), 480);
  AddOptions({wwFixedMoveSpeed});
  EXPECT_EQ(penDrag(0), 320);
}

TEST_F(WheelMouse, ARefusedDragLeavesTheWheelAtRest) {
  FWheel->SetFXWhen(FX_OnPress);
  MoveMouse(FCentre);
  // There is one infinite drag at a time, and this one has no wheel as its owner, so the press
  // below is refused its own.
  ASSERT_TRUE(BeginInfiniteDrag(nullptr, FCentre, {}));
  PressMouse();
  EXPECT_FALSE(FWheel->Pressed());
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_EQ(FWheel->Glow(), 0);
  ReleaseMouse();
  // Succeeds because the first drag is still running, and ends it for the tests that follow.
  EXPECT_TRUE(EndInfiniteDrag()) << "the other drag is not the wheel's to end";
}

TEST_F(WheelMouse, APressWhoseHandlerTakesTheCaptureStartsNothing) {
  // Accepts whatever arguments the event passes, as it needs none of them.
  const auto takeCapture = [&](auto...) { SetCapture(FHost.Handle()); };
  FWheel->OnMouseDown = takeCapture;
  Press();
  ExpectIdle();
  ReleaseMouse();
  ReleaseCapture();
}

// Such a wheel is not to be clicked on the screen, so the gestures are handed to it as the form would.
TEST_F(WheelMouse, OneWithoutRoomOrRangeTakesEveryGestureAndComesToRest) {
  const auto gestures = [&](TCustomWheel& wheel) {
    const auto drag = [&](TMouseButton button, TShiftState shift) {
      SetCursorPos(FCentre.X, FCentre.Y);
      wheel.MouseDown(button, shift, 0, 0);
      // Offsets from the centre and not from the previous point: slightly up, then down, then far
      // up.
      for (const int dy : {-7, 30, -300}) {
        SetCursorPos(FCentre.X, FCentre.Y + dy);
        wheel.MouseMove(shift, 0, dy);
      }
      // A held button may or may not have started the timer, and where it has, a few ticks by hand
      // stand in for waiting.
      for (int tick = 0; tick < 3 && AutoRepeatTimer() && AutoRepeatTimer()->Enabled(); ++tick) {
        AutoRepeatTimer()->OnTimer(nullptr);
      }
      wheel.MouseUp(button, shift, 0, 0);
    };
    for (const TMouseButton button : {mbLeft, mbRight, mbX1, mbX2}) drag(button, {});
    drag(mbLeft, {ssShift});
    drag(mbLeft, {ssCtrl});
    drag(mbLeft, {ssPen});
    for (const TShiftState shift : {TShiftState{}, TShiftState{ssAlt}}) wheel.DoMouseWheel(shift, -120, FCentre);
  };
  const auto slider = [&](TTrackBarOrientation orientation) {
    auto* made = Add<TVectorSlider>({});
    made->SetOrientation(orientation);
    made->SetPauseStepStyle(VSPS_HorseShoe);
    return made;
  };
  // Functions and not wheels, because each combination needs a new one of its kind.
  const std::pair<const char*, std::function<TCustomWheel*()>> kinds[] = {
      {"knob", [&] { return Add<TVectorWheel>({}); }},
      {"vertical slider", [&] { return slider(trVertical); }},
      {"horizontal slider", [&] { return slider(trHorizontal); }},
  };
  const TWheelOptions busiest{wwAutoSize,  wwEndless,        wwRulerPauses_Small, wwIncMode,         wwSliderIncMode,
                              wwSmoothing, wwTweakSmoothing, wwDelayedChange,     wwInvalidateHandle};
  FWheel->Free();
  for (const TWheelOptions options : {TWheelOptions{}, busiest}) {
    for (const int size : {0, 1, 21}) {
      // The minimum is 10, so the range has a single value, or ends one below its start, or ends
      // far below it.
      for (const int max : {10, 9, -3}) {
        for (const auto& [kind, make] : kinds) {
          SCOPED_TRACE(testing::Message() << kind << " of " << size << " pixels, 10 to " << max);
          const TWatch<TCustomWheel> wheel(make());
          wheel->SetOptions(options);
          wheel->SetBounds(60, 60, size, size);
          wheel->SetMin(10);
          wheel->SetMax(max);
          wheel->SetDefaultValue(4);
          wheel->SetValue(4);
          gestures(*wheel);
          // The maximum wins over a minimum above it: 4 becomes 10, 9 or -3.
          EXPECT_EQ(wheel->Value(), max);
          EXPECT_FALSE(wheel->Pressed());
          EXPECT_FALSE(InfiniteDragState.IsActive());
          EXPECT_FALSE(IsCursorHidden());
          EXPECT_LT(FClock.StepUntilIdle(), 100);
          EXPECT_TRUE(PumpSinglyUntil([] { return !AutoRepeatTimer() || !AutoRepeatTimer()->Enabled(); }));
          EXPECT_EQ(FClock.CallbackCount(), 0);
          // A range without extent must not be divided by; 0 / 0 would give NaN, which fails this
          // comparison.
          EXPECT_EQ(wheel->Position(), 0);
          wheel->Free();
        }
      }
    }
  }
}

TEST_F(WheelMouse, AHandlerMayDestroyTheWheelInTheMiddleOfAnyGesture) {
  // Frees the sender inside its own event, so the wheel's code must not touch its members once the
  // handler returns.
  const auto destroy = [](TObject* sender) { static_cast<TComponent*>(sender)->Free(); };
  const std::function<void()> gestures[] = {
      [&] {
        DragMouse(FCentre, FCentre + TPoint{0, -8});
      },
      [&] { ClickAt(FCentre, mbMiddle); },
      [&] { ClickAt(FCentre, mbRight); },
      [&] { ClickAt(FCentre, mbX2); },
      [&] { TurnWheel(1); },
  };
  FWheel->Free();
  for (const auto event : {&TCustomSelector::OnChange, &TCustomSelector::OnRelease}) {
    for (const auto& gesture : gestures) {
      // The watch turns null when the knob is destroyed. The bounds have to cover FCentre, where
      // the gestures act.
      const TWatch knob(Add<TVectorWheel>(Bounds(60, 60, 41, 41)));
      knob->SetDefaultValue(5);
      // The middle click resets to this value, which must differ from the one the knob starts with
      // for OnChange to come.
      knob.Get()->*event = destroy;
      gesture();
      EXPECT_EQ(knob.Get(), nullptr);
      EXPECT_FALSE(IsCursorHidden());
      EXPECT_FALSE(AutoRepeatTimer() && AutoRepeatTimer()->Enabled());
      EXPECT_EQ(FClock.CallbackCount(), 0);
    }
  }
}

}  // namespace
}  // namespace evo
