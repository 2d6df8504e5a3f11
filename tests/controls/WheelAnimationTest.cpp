/*
 * Checks how the displayed position glides after the value and how the glow rises, falls and
 * blinks. Time comes from the manual clock FClock, so a test decides how many frames pass, and an
 * empty callback list shows that an animation has ended. The position is a fraction of the range,
 * so 80 of 100 shows as 0.8. The smoothing factor and the animation level outlive a test, so
 * whoever changes them restores them on leaving the scope.
 */
#include <cmath>

#include "classlib/ScopeExit.h"
#include "tests/controls/WheelTest.h"
#include "toolkit/LookSettings.h"

namespace evo {
namespace {

class WheelAnimation : public TWheelTest<> {
 protected:
  WheelAnimation() {
    SetRange(0, 100, 0);
    AddOptions({wwSmoothing});
  }

  float GlowAtRest() {
    FClock.StepUntilIdle();
    EXPECT_EQ(FClock.CallbackCount(), 0);
    return FWheel->Glow();
  }
  /// How often the glow rises through its middle in ten seconds.
  int CountPulses() {
    // Counts upward crossings of one half, so a glow that stays bright adds nothing after its
    // first rise.
    int pulses = 0;
    for (int frame = 0; frame < 10'000 / TManualClock::kPeriodMs; ++frame) {
      const bool wasDim = FWheel->Glow() < 0.5f;
      FClock.Step();
      pulses += wasDim && FWheel->Glow() >= 0.5f;
    }
    return pulses;
  }
  void Enter() { MoveMouse(CenterOf(*FWheel)); }
  void Leave() { MoveMouse(FForm->ClientToScreen({5, 5})); }
};

TEST_F(WheelAnimation, AGlideCatchesUpWithLateFramesAndLeavesTheClock) {
  EXPECT_EQ(FClock.CallbackCount(), 0);
  FWheel->SetValue(80);
  EXPECT_EQ(FWheel->Position(), 0);
  FClock.Leap(3);
  // A frame closes a fixed share c of the remaining way, so (1 - c)^3 of it is left after three.
  // With c = 0.5 that would be 0.8 * 0.875 = 0.7.
  EXPECT_NEAR(FWheel->Position(), 0.8 * (1 - std::pow(1 - GlideCoefficient(), 3)), 1e-6);
  EXPECT_LT(FClock.StepUntilIdle(), 20);
  // Exact on purpose: shrinking steps alone would only approach the target, so the glide has to
  // finish on it.
  EXPECT_EQ(FWheel->Position(), 0.8);
}

TEST_F(WheelAnimation, AnEndlessGlideTakesTheShorterWay) {
  AddOptions({wwEndless});
  SetRange(0, 99, 95);
  FClock.StepUntilIdle();
  FWheel->SetValue(5);
  FClock.Step();
  // Going up from 95 to 5 is 0.1 of the circle and going down 0.9. The first frame therefore
  // rises, and the second has wrapped past 1.
  EXPECT_GT(FWheel->Position(), 0.95);
  FClock.Step();
  EXPECT_LT(FWheel->Position(), 0.05);
  FClock.StepUntilIdle();
  // 5 is 0.05 and not 5 / 99, because an endless range of 0 to 99 has 100 places.
  EXPECT_DOUBLE_EQ(FWheel->Position(), 0.05);
}

TEST_F(WheelAnimation, AGlideEndsThoughTheRangeIsNarrowedUnderIt) {
  FWheel->SetValue(80);
  // The glide is under way to 80, which the new range no longer contains.
  FWheel->SetMax(40);
  EXPECT_LT(FClock.StepUntilIdle(), 20);
}

TEST_F(WheelAnimation, TheDisplayJumpsWhereAGlideIsNotWanted) {
  const auto jumps = [&](auto change) {
    change();
    // Compared before the clock moves, so equality means that there was no glide. The clock then
    // runs out, so that the next change starts from rest.
    const bool jumped = FWheel->Position() == FWheel->DisplayTarget();
    FClock.StepUntilIdle();
    return jumped;
  };
  const auto set = [&] { FWheel->SetValue(Value() + 5); };
  const auto drag = [&] {
    FWheel->BeginMove();
    FWheel->MoveBy(3, {});
  };
  EXPECT_TRUE(jumps(drag));
  EXPECT_FALSE(jumps(set));
  EXPECT_FALSE(jumps([&] { FWheel->MoveBy(10, {ssTouch}); }));
  AddOptions({wwTweakSmoothing});
  EXPECT_FALSE(jumps(drag));

  FWheel->Hide();
  EXPECT_TRUE(jumps(set));
  FWheel->Show();
  // Reads the factor when the guard is made, before it is set to 0 below.
  const TScopeExit restore([factor = SmoothingFactor()] { SetSmoothingFactor(factor); });
  SetSmoothingFactor(0);
  EXPECT_TRUE(jumps(set));
}

TEST_F(WheelAnimation, TheGlowFallsThreeTimesAsSlowlyAsItRises) {
  FWheel->StartGlow(true);
  FClock.Step(300 / TManualClock::kPeriodMs);
  // 300 ms bring the glow to within 0.01 of its end; falling as far takes the 900 ms below.
  EXPECT_NEAR(FWheel->Glow(), 0.99, 0.001);
  EXPECT_EQ(GlowAtRest(), 1);
  FWheel->StartGlow(false);
  FClock.Step(900 / TManualClock::kPeriodMs);
  EXPECT_NEAR(FWheel->Glow(), 0.01, 0.001);
  EXPECT_EQ(GlowAtRest(), 0);

  const TScopeExit restore([level = FancyAnimations()] { SetFancyAnimations(level); });
  SetFancyAnimations(0);
  for (const bool on : {true, false}) {
    FWheel->StartGlow(on);
    // With animations off the glow is set at once, without a callback on the clock.
    EXPECT_EQ(FWheel->Glow(), on);
    EXPECT_EQ(FClock.CallbackCount(), 0);
  }
}

TEST_F(WheelAnimation, WhatLightsTheGlow) {
  const struct {
    TFXWhen When;
    TWheelOptions Options;
    float Hovered, Pressed;
  } cases[] = {
      {FX_OnPress, {}, 0, 1}, {FX_OnOver, {}, 1, 1}, {FX_OnDemand, {}, 0, 0}, {FX_OnOver, {wwShowDisabled}, 0, 0}};
  for (const auto& each : cases) {
    FWheel->SetFXWhen(each.When);
    // Replaces the whole set, so the options of one case do not reach the next; Leave below
    // likewise has the next case start with the pointer outside.
    FWheel->SetOptions(each.Options);
    Enter();
    EXPECT_EQ(GlowAtRest(), each.Hovered);
    PressMouse();
    EXPECT_EQ(GlowAtRest(), each.Pressed);
    ReleaseMouse();
    EXPECT_EQ(GlowAtRest(), each.Hovered);
    Leave();
    EXPECT_EQ(GlowAtRest(), 0);
  }
}

TEST_F(WheelAnimation, ABlinkPulsesOnceOrWhileHoveredButNotWhilePressed) {
  FWheel->SetFXWhen(FX_OnDemand);
  FWheel->SetFXBlink(FX_BlinkOnPress);
  FWheel->StartGlow(true);
  EXPECT_EQ(CountPulses(), 1);
  EXPECT_EQ(GlowAtRest(), 0);

  FWheel->SetFXWhen(FX_OnOver);
  FWheel->SetFXBlink(FX_BlinkOnOver);
  Enter();
  EXPECT_GT(CountPulses(), 5);
  PressMouse();
  // The press holds the glow at full, where the blink would have let it fall again.
  EXPECT_EQ(GlowAtRest(), 1);
  ReleaseMouse();
  Leave();
  EXPECT_EQ(GlowAtRest(), 0);
}

}  // namespace
}  // namespace evo
