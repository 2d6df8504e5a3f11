// Smoothers, tension, the sample-rate record and the array waveforms.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/DSP_Smoothing.h"
#include "support/DSP_Tension.h"
#include "support/SoundProcs.h"

namespace evo {
namespace {

/// The first `steps` answers of a smoother that rests at 10 and is sent to 11, less 10.
std::vector<double> StepResponse(TSmootherKind kind, double time, double parameter, int steps) {
  TSmootherParams params;
  TSmootherState state;
  SetupSmoother(params, kind, time, parameter);
  InitSmoother(state, 10);
  std::vector<double> response(steps);
  // The state carries over from call to call, so each element is one step further along the same
  // curve.
  for (double& value : response) value = Smooth(params, state, 11) - 10;
  return response;
}

// A pole of 0.01^(1/100) leaves 0.01 of the distance after 100 steps. A time of 0.2 is treated as
// 1, so a single step already gets that far.
TEST(Smoother, OnePoleLeavesOnePercentAfterItsTime) {
  EXPECT_NEAR(StepResponse(skOnePole, 100, 0, 100).back(), 0.99, 1e-12);
  EXPECT_NEAR(StepResponse(skOnePole, 0.2, 0, 1).back(), 0.99, 1e-12) << "no stage is faster than one step";
}

TEST(Smoother, WithoutTimeOrAKnownKindItPassesThrough) {
  EXPECT_EQ(StepResponse(skTwoStages, 0, 0, 1)[0], 1);
  // The cast makes a value outside the named kinds, which must fall back to passing the input
  // through.
  EXPECT_EQ(StepResponse(static_cast<TSmootherKind>(9), 100, 0, 1)[0], 1);
}

TEST(Smoother, TheFirstStepShowsEveryStage) {
  // The part of the distance that one stage covers in its first step; for a time of 20 that is
  // about 0.206. From rest, a cascade's first answer is the product of its stages' shares.
  const auto share = [](double time) { return 1 - std::pow(0.01, 1 / time); };
  const auto first = [](TSmootherKind kind, double parameter) { return StepResponse(kind, 20, parameter, 1)[0]; };
  EXPECT_NEAR(first(skTwoStages, 0), std::pow(share(20 / std::sqrt(2)), 2), 1e-12);
  EXPECT_NEAR(first(skThreeStages, 0), std::pow(share(20 / std::sqrt(3)), 3), 1e-12);
  EXPECT_NEAR(first(skFractionalStages, 1), share(20), 1e-12);
  // 2.5 stages are two full ones and a half one, and the half stage runs with half the time, hence
  // 10 in place of 20.
  EXPECT_NEAR(first(skFractionalStages, 2.5), std::pow(share(20 / std::sqrt(2.5)), 2) * share(10 / std::sqrt(2.5)),
              1e-12);
  EXPECT_NEAR(first(skThirdOrder, 0.9), 0, 1e-12);
}

TEST(Smoother, EachStageOfACascadeTakesItsShareOfTheTime) {
  // The time times 1/√2 or 1/√3 to the last bit: at these times, dividing by the root ends in other coefficients.
  for (const double time : {3.0, 12.0}) {
    TSmootherParams two, three;
    SetupSmoother(two, skTwoStages, time, 0);
    SetupSmoother(three, skThreeStages, time, 0);
    EXPECT_EQ(two.Poles[1], SmoothCoef(time * 0.70710678118654757)) << time;
    EXPECT_EQ(three.Poles[2], SmoothCoef(time * 0.57735026918962573)) << time;
  }
}

TEST(Smoother, EveryKindRisesSteadilyToItsTarget) {
  for (const TSmootherKind kind : {skOnePole, skThirdOrder, skThreeStages, skTwoStages, skFractionalStages}) {
    const std::vector<double> response = StepResponse(kind, 100, 0.99, 400);
    // Comparing each step with the one before rules out overshoot and ringing, which the final
    // value alone would not show.
    for (size_t step = 1; step < response.size(); ++step) ASSERT_GE(response[step], response[step - 1]) << kind;
    EXPECT_NEAR(response.back(), 1, 1e-4) << kind;
  }
}

TEST(BlockFollower, EachChannelRisesAndFallsOnItsOwn) {
  TBlockFollower<float, 2> follower{.RiseCoef = 0.5f, .FallCoef = 0.75f};
  std::vector<float> block = {8, -8, 0, 0};
  follower.Follow(block);
  // The samples are interleaved. The first channel rises to 8 * 0.5 = 4, then falls to 4 * 0.75 =
  // 3. The second falls from 0 towards -8, keeps 0.75 of the distance and reaches -2, then rises
  // to -1. A coefficient is thus the share of the distance that remains.
  EXPECT_EQ(block, (std::vector<float>{4, -2, 3, -1}));
}

TEST(Tension, ZeroLeavesTheTermsAlone) {
  TTensionRec record;
  PrepareTension(record, -4);
  // The inverse of zero does not exist, so the terms still hold what -4 gave them: 1/4 and ln(1 +
  // 4).
  PrepareTension(record, -0.0f);
  EXPECT_EQ(record.Tension, 0);
  EXPECT_EQ(record.InvAbsTension, 0.25f);
  EXPECT_FLOAT_EQ(record.LnAbsTension1, std::log(5.0f));
}

TEST(AudioRenderer, DerivesItsConstantsFromTheRate) {
  TAudioRenderer source;
  // The default rate is 44100, and 15 * 44.1 = 661.5.
  EXPECT_DOUBLE_EQ(source.MsToSamples(15), 661.5);

  source.SetSampleRate(88200);
  const TAudioRenderer renderer(&source);
  EXPECT_EQ(renderer.RateRatio(), 0.5);
  EXPECT_FLOAT_EQ(renderer.MsFactor32768(), 16.384f);
  // 15 ms at 88200 are 1323 samples, after which 1 % is left.
  EXPECT_NEAR(std::pow(renderer.Coef15Ms(), 1323), 0.01, 1e-5);
}

TEST(Waveforms, AgreeWithAPlainLoopAtEveryLength) {
  // Includes values whose double does not fit a 32-bit integer, where truncating through one would
  // go wrong.
  const std::vector<float> all = {0,    0.125f, 0.25f, -0.3f, 1,    2,    3e9f,  0.7f, 1.9f,
                                  5.4f, -8.8f,  0.5f,  7,     1.1f, 9.3f, 0.01f, 4.6f, -3e9f};
  // Runs each length from 0 to 18, so whole vector blocks and the leftovers after them are both
  // reached; source and destination are the same array.
  for (int count = 0; count <= std::ssize(all); ++count) {
    std::vector<float> triangle(all.begin(), all.begin() + count), bump = triangle;
    TriangleWave(triangle.data(), triangle.data(), count, 2, 3);
    BumpCurve(bump.data(), bump.data(), count);
    for (int index = 0; index < count; ++index) {
      const float x = all[index];
      // The fraction keeps the sign of x, so negative input can exceed the height of 3: -0.3 gives
      // |2 * -0.6 - 1| * 3 = 6.6.
      EXPECT_FLOAT_EQ(triangle[index], std::fabs(2 * (x * 2 - std::trunc(x * 2)) - 1) * 3) << x;
      EXPECT_FLOAT_EQ(bump[index], x * x * (x - 2) * (x - 2)) << x;
    }
  }
}

TEST(Waveforms, ExpDecayCanBeContinued) {
  std::vector<float> values(3);
  // The array gets 1 minus a level that runs 1, 0.5, 0.25; the level after the last, 0.125, is
  // returned as the start for a following block.
  EXPECT_EQ(FillExpDecay(values.data(), 3, 1, 0.5f), 0.125f);
  EXPECT_EQ(values, (std::vector{0.0f, 0.5f, 0.75f}));
}

}  // namespace
}  // namespace evo
