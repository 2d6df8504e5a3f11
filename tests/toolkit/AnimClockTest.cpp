/*
 * Checks how callbacks are registered with the animation clock, called per frame and removed, and
 * how the decay and glide factors follow the frame time. The first cases drive a manual clock; the
 * last pumps messages on the real one. The clock and the smoothing factor are global, so scope
 * guards put them back.
 */
#include "toolkit/AnimClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "classlib/ScopeExit.h"
#include "support/FontCacheLibrary.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/Pump.h"

namespace evo {
namespace {

struct TAnimation {
  void Fade() { ++Fades; }
  void Glow() { ++Glows; }
  void Fail() {
    ++Failures;
    throw std::runtime_error("from a callback");
  }
  int Fades = 0;
  int Glows = 0;
  int Failures = 0;
};

TEST(AnimClock, ACallbackIsRegisteredAndCalledAtOnceOnlyOnce) {
  TManualClock clock;
  TAnimation animation;
  EXPECT_TRUE(RegisterAnimCallback(Bind<&TAnimation::Fade>(&animation), true));
  EXPECT_TRUE(RegisterAnimCallback(Bind<&TAnimation::Fade>(&animation), true));
  RegisterAnimCallback(Bind<&TAnimation::Glow>(&animation));
  clock.Step(2);
  // One call at once and two from the steps: the repeated registration adds neither a call nor an
  // entry.
  EXPECT_EQ(animation.Fades, 3);
  EXPECT_EQ(animation.Glows, 2);

  EXPECT_TRUE(UnregisterAnimCallback(Bind<&TAnimation::Fade>(&animation)));
  EXPECT_FALSE(UnregisterAnimCallback(Bind<&TAnimation::Fade>(&animation)));
  EXPECT_TRUE(UnregisterAnimCallbacksOf(&animation));
  EXPECT_EQ(clock.CallbackCount(), 0);
}

TEST(AnimClock, DecayFollowsTheFrameTime) {
  TManualClock clock;
  EXPECT_EQ(AnimDecayFactor(0), 0);
  EXPECT_EQ(AnimDecayFactor(-5), 0);
  // 0.8844 is 0.01 to the power 16/600, so the argument is the time in which a value sinks to one
  // hundredth. At 160 ten frames of 16 do that, and the 4 and 6 below make ten.
  EXPECT_NEAR(AnimDecayFactor(600), 0.8844, 1e-4);

  double distance = 1;
  auto decay = [&] { distance *= AnimDecayFactor(160); };
  RegisterAnimCallback(decay);
  clock.Step(4);
  clock.Leap(6);
  EXPECT_NEAR(distance, 0.01, 1e-12);
}

TEST(AnimClock, TheGlideFollowsThePeriodAndTheSmoothingFactor) {
  EXPECT_GE(AnimationPeriod(), 8) << "measured at start-up";
  const TManualClock clock;
  const TScopeExit restore([factor = SmoothingFactor()] { SetSmoothingFactor(factor); });

  SetSmoothingFactor(128);
  SetAnimationPeriod(10);
  EXPECT_EQ(GetAnimFrameTime(), 10);
  EXPECT_NEAR(std::pow(1 - GlideCoefficient(), 13.75), 0.01, 1e-6);
  SetSmoothingFactor(0);
  EXPECT_EQ(GlideCoefficient(), 1);
}

TEST(AnimClock, WithoutTheLibraryRegistrationIsRefusedButTheFirstCallIsMade) {
  const TScopedValue noLibrary(FontCacheLibrary, {});
  // The capture itself takes the clock out, so there is none from here on until the guard returns
  // it, which happens before the library comes back.
  const TScopeExit restore([real = ExchangeAnimClock(nullptr)] { ExchangeAnimClock(real); });

  TAnimation animation;
  EXPECT_FALSE(RegisterAnimCallback(Bind<&TAnimation::Fade>(&animation), true));
  EXPECT_EQ(animation.Fades, 1);
  EXPECT_FALSE(UnregisterAnimCallbacksOf(&animation));
  EXPECT_LT(AnimDecayFactor(100), 1);
}

TEST(AnimClock, TheRealClockOutlivesAnException) {
  TAnimation animation;
  ASSERT_TRUE(RegisterAnimCallback(Bind<&TAnimation::Fail>(&animation)));
  RegisterAnimCallback(Bind<&TAnimation::Fade>(&animation));
  EXPECT_TRUE(PumpSinglyUntil([&] { return animation.Fades == 3; }));
  // Equal counts of three show that the throw neither drops its callback nor keeps the other from
  // being called.
  EXPECT_EQ(animation.Failures, 3);
  UnregisterAnimCallbacksOf(&animation);
}

}  // namespace
}  // namespace evo
