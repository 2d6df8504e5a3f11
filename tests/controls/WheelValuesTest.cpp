/*
 * Checks how a knob turns pixels, wheel notches and repeat steps into values, and how its range,
 * pauses, ruler and options bend the result. The helpers drive the wheel's own methods with no
 * real mouse input. `DragFrom` sets a value and begins a drag, and a later `Move` continues that
 * same drag, including what is left of a pause. The fixture counts changes and releases, and a
 * test that compares the counts relies on starting from zero.
 */
#include <climits>

#include "support/AutoRepeat.h"
#include "tests/controls/WheelTest.h"

namespace evo {
namespace {

class WheelValues : public TWheelTest<> {
 protected:
  int Move(double pixels, TShiftState shift = {}) {
    FWheel->MoveBy(pixels, shift);
    return Value();
  }
  int DragFrom(int value, double pixels, TShiftState shift = {}) {
    FWheel->SetValue(value);
    // Begins afresh after the value is set, so the drag counts from that value and nothing is left
    // over from an earlier one.
    FWheel->BeginMove();
    return Move(pixels, shift);
  }
  int TurnFrom(int value, int delta, TShiftState shift = {}) {
    FWheel->SetValue(value);
    // A delta of 120 is one notch. The wheel must report it as handled even when the value cannot
    // move.
    EXPECT_TRUE(FWheel->DoMouseWheel(shift, delta, {}));
    return Value();
  }
};

TEST_F(WheelValues, OnlyANotifiedChangeFiresOnChange) {
  // 9 is clamped to 5. Asking for 7 afterwards is clamped to 5 as well, which is no change, so
  // OnChange stays silent although notification is on.
  SetRange(-5, 5, 9);
  EXPECT_EQ(Value(), 5);
  FWheel->SetValueEx(7, true);
  EXPECT_EQ(FChanges, 0);
  FWheel->SetValueEx(-7, true);
  EXPECT_EQ(Value(), -5);
  EXPECT_EQ(FChanges, 1);
  EXPECT_EQ(FReleases, 0);
}

TEST_F(WheelValues, AResetNeedsADefaultAndAlwaysReleases) {
  FWheel->SetValue(3);
  FWheel->ResetToDefault();
  EXPECT_EQ(std::tuple(Value(), FChanges, FReleases), std::tuple(3, 0, 0));
  FWheel->SetDefaultValue(8);
  FWheel->ResetToDefault();
  // The second reset finds the value at 8 already: it adds a release but no change.
  FWheel->ResetToDefault();
  EXPECT_EQ(std::tuple(Value(), FChanges, FReleases), std::tuple(8, 1, 2));
}

TEST_F(WheelValues, TheDefaultBecomesThePauseWhicheverIsSetFirst) {
  FWheel->SetDefaultValue(8);
  EXPECT_TRUE(FWheel->Pauses().empty());
  AddOptions({wwPause});
  EXPECT_EQ(FWheel->Pauses(), std::vector{8});
  FWheel->SetDefaultValue(9);
  // Clearing the options keeps the pause that the default has set.
  FWheel->SetOptions({});
  EXPECT_EQ(FWheel->Pauses(), std::vector{9});
}

TEST_F(WheelValues, ADragIsFinerWithCtrlOrTheOtherButton) {
  // A pixel is worth 2, so 10 pixels give 20. Ctrl or the other button divides that by 4, giving
  // 5, and a divisor of 10 gives 2.
  EXPECT_EQ(DragFrom(100, 10, {ssLeft}), 120);
  EXPECT_EQ(DragFrom(100, 10, {ssLeft, ssCtrl}), 105);
  EXPECT_EQ(DragFrom(100, -10, {ssLeft, ssRight}), 95);
  FWheel->SetMouseButton(mbRight);
  FWheel->SetSlowMotionDiv(10);
  EXPECT_EQ(DragFrom(100, 10, {ssRight}), 120);
  EXPECT_EQ(DragFrom(100, 10, {ssLeft}), 102);
}

TEST_F(WheelValues, ADragHoldsOnEachPauseForTwentyPixels) {
  // Given out of order on purpose of the check: the drags below still meet 100 before 200.
  FWheel->SetPauses({200, 100});
  EXPECT_EQ(DragFrom(90, 5), 100);
  EXPECT_EQ(Move(20), 100);
  EXPECT_EQ(Move(1), 102);
  // 49 pixels lead from 102 to 200, 20 are spent on the pause, and the last one gives 202.
  EXPECT_EQ(Move(49 + 20 + 1), 202);

  EXPECT_EQ(DragFrom(210, -25), 200);
  EXPECT_EQ(Move(-1), 198);
  EXPECT_EQ(DragFrom(200, 1), 202) << "one that starts on a pause leaves it at once";
  EXPECT_EQ(DragFrom(200, -1), 198);
}

TEST_F(WheelValues, AnEndlessRangeWraps) {
  AddOptions({wwEndless});
  SetRange(-50, 49, 49);
  // An endless range counts its 100 values, not the 99 steps between its ends, so 49 shows at
  // 99/100 and does not coincide with -50.
  EXPECT_DOUBLE_EQ(FWheel->DisplayTarget(), 0.99);
  FWheel->SetMoveSpeed(16);
  FWheel->StepBy(1);
  EXPECT_EQ(Value(), -50);
  // At this speed a pixel is one value. 45 + 310 is 355, and four turns of 100 bring it back to
  // -45.
  EXPECT_EQ(DragFrom(45, 310), -45);
  EXPECT_EQ(DragFrom(-45, -10), 45);

  FWheel->SetPauses({-50});
  EXPECT_EQ(DragFrom(-50, -1), 49);
  EXPECT_EQ(DragFrom(45, 5 + 20), -50) << "the pause holds on every turn";
  // The earlier move has used up the hold. 100 pixels make a full turn back to -50, 20 are held
  // there, and one more gives -49.
  EXPECT_EQ(Move(100 + 20 + 1), -49);
}

TEST_F(WheelValues, TheWidestRangeDoesNotOverflow) {
  // The span of this range does not fit in an int, nor do the sums below that pass either end.
  SetRange(INT_MIN, INT_MAX, 0);
  EXPECT_NEAR(FWheel->DisplayTarget(), 0.5, 1e-9);
  EXPECT_EQ(DragFrom(INT_MAX - 30, 10), INT_MAX - 10);
  EXPECT_EQ(Move(10), INT_MAX);
  EXPECT_EQ(TurnFrom(INT_MIN + 1, -120), INT_MIN);
  AddOptions({wwEndless});
  // One pixel adds 2: the first step wraps from INT_MAX to INT_MIN, the second reaches INT_MIN +
  // 1.
  EXPECT_EQ(DragFrom(INT_MAX, 1), INT_MIN + 1);
  EXPECT_EQ(TurnFrom(INT_MIN, -120), INT_MAX - 15);
}

TEST_F(WheelValues, AnEmptyOrCrossedRangeStaysPut) {
  for (const TWheelOptions options : {TWheelOptions{}, TWheelOptions{wwEndless}}) {
    // 10 makes an empty range, 9 and -3 crossed ones. In each the value settles on the maximum,
    // and the position stays at 0.
    for (const int max : {10, 9, -3}) {
      FWheel->SetOptions(options + wwRulerPauses + wwSmoothing);
      SetRange(10, max, 0);
      FWheel->SetRulerBigSteps(8);
      EXPECT_EQ(DragFrom(0, -7), max);
      EXPECT_EQ(TurnFrom(0, 120), max);
      EXPECT_EQ(TurnFrom(0, 120, {ssAlt}), max);
      // Smoothing has to come to rest as well, not chase a target that it cannot reach.
      EXPECT_LT(FClock.StepUntilIdle(), 100);
      EXPECT_EQ(FWheel->Position(), 0);
    }
  }
}

TEST_F(WheelValues, ANotchOfTheMouseWheelStepsAndStopsOnAPause) {
  // A notch is 16, doubled by Shift and divided by 4 by Ctrl, so both give 8. From 90 it would
  // reach 106, but it stops at 100. Alt jumps to the next pause, or to the end of the range if
  // none is left.
  FWheel->SetPauses({100, 105, 900});
  const struct {
    int From, Delta;
    TShiftState Shift;
    int To;
  } turns[] = {
      {500, 120, {}, 516},        {500, -120, {}, 484},     {500, 120, {ssCtrl, ssShift}, 508},
      {500, 120, {ssShift}, 532}, {90, 120, {}, 100},       {100, 120, {}, 105},
      {110, -120, {}, 105},       {500, 120, {ssAlt}, 900}, {900, 120, {ssAlt}, 65536},
      {900, -120, {ssAlt}, 105},  {100, -120, {ssAlt}, 0},
  };
  for (const auto& turn : turns) EXPECT_EQ(TurnFrom(turn.From, turn.Delta, turn.Shift), turn.To) << turn.From;
  EXPECT_EQ(FReleases, int(std::size(turns)));

  AddOptions({wwEndless});
  // With no end to stop at, Alt goes on round to the first pause on the other side.
  EXPECT_EQ(TurnFrom(900, 120, {ssAlt}), 100);
  EXPECT_EQ(TurnFrom(100, -120, {ssAlt}), 900);
  FWheel->SetOrientation(trHorizontal);
  EXPECT_EQ(TurnFrom(500, 120), 484);
}

TEST_F(WheelValues, AStrongerRepeatIsFasterAndThenTakesLongerSteps) {
  // The sign of the count gives the direction, and its size the strength.
  const struct {
    int Count, Interval, Step;
  } repeats[] = {{1, 30, 2}, {-33, 15, -2}, {65, 8, 2}, {97, 8, 4}, {-1000, 8, -16}};
  for (const auto& repeat : repeats) {
    FWheel->SetValue(100);
    FWheel->FRepeatCount = repeat.Count;
    int interval = 30;
    FWheel->RepeatStep(interval);
    EXPECT_EQ(std::pair(interval, Value() - 100), std::pair(repeat.Interval, repeat.Step)) << repeat.Count;
  }
}

TEST_F(WheelValues, ARepeatStopsOnItsTargetAndStaysThere) {
  FWheel->FRepeatCount = 1;
  // The target is odd and a step is 2, so the second step would overshoot from 2 to 4 and has to
  // be cut to 3.
  FWheel->FStartValue = 3;
  for (const int expected : {2, 3, 3, 3}) {
    int interval = 30;
    FWheel->RepeatStep(interval);
    EXPECT_EQ(Value(), expected);
  }
}

TEST_F(WheelValues, ADelayedChangeReleasesOnceWhenTheDragRests) {
  AddOptions({wwDelayedChange});
  DragFrom(0, 1);
  Move(1);
  EXPECT_EQ(FReleases, 0);
  // The release comes from a timer, so messages must be pumped for it to arrive.
  ASSERT_TRUE(PumpSinglyUntil([&] { return FReleases == 1; }));
  EXPECT_FALSE(AutoRepeatTimer()->Enabled());
}

TEST_F(WheelValues, TheRulerSuppliesPauses) {
  // The ends of a plain range are no pauses. An endless one has 65 values here, so big steps lie
  // 8.125 apart: the fifth multiple, 40.625, becomes 41. Small steps on a range of 3 fall on the
  // same few values, and each is listed once.
  const struct {
    TWheelOptions Options;
    int Max, Big, Small;
    std::vector<int> Pauses;
  } rulers[] = {
      {{wwRulerPauses}, 64, 8, 4, {8, 16, 24, 32, 40, 48, 56}},
      {{wwRulerPauses, wwEndless}, 64, 8, 4, {0, 8, 16, 24, 32, 41, 49, 57}},
      {{wwRulerPauses}, 64, 0, 4, {}},
      {{wwRulerPauses}, 64, 2, 0, {32}},
      {{wwRulerPauses}, 64, 0, 0, {}},
      {{wwRulerPauses, wwRulerPauses_Small}, 64, 2, 2, {16, 32, 48}},
      {{wwRulerPauses_Small}, 3, 8, 4, {1, 2}},
  };
  for (const auto& ruler : rulers) {
    FWheel->SetOptions(ruler.Options);
    FWheel->SetMax(ruler.Max);
    FWheel->SetRulerSteps(ruler.Big, ruler.Small);
    EXPECT_EQ(FWheel->Pauses(), ruler.Pauses) << ruler.Big << " by " << ruler.Small;
  }
  // Uses the last row above: tick 8 of 32 lies at 0.75, which rounds to the value 1, a third of
  // the way.
  EXPECT_FLOAT_EQ(FWheel->RulerSteps()[8].Position, 1.0f / 3) << "a tick lies on the value that it pauses at";
}

TEST_F(WheelValues, LoadingBuildsTheRulerAndSmoothsALargeRange) {
  for (const int max : {32, 33}) {
    FForm->BeginLoading();
    auto* knob = Create<TVectorWheel>(FForm.get());
    knob->SetValue(8);
    knob->SetMax(max);
    EXPECT_TRUE(knob->RulerSteps().empty());
    FForm->EndLoading();
    // 8 big steps of 4 small ones make 32 gaps and so 33 ticks, 9 of them big.
    EXPECT_EQ(knob->RulerSteps().size(), 33u);
    EXPECT_EQ(std::ranges::count_if(knob->RulerSteps(), &TRulerStep::IsBig), 9);
    EXPECT_EQ(knob->Options().Has(wwSmoothing), max > 32);
    // After loading the position is already at the value, with no glide towards it, even where
    // smoothing has just been switched on.
    EXPECT_DOUBLE_EQ(knob->Position(), 8.0 / max);
  }
}

}  // namespace
}  // namespace evo
