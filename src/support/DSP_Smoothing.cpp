/*
 * SetupSmoother turns a time into poles, InitSmoother sets the starting level, and Smooth then
 * advances the state one step per call. The one-pole kind moves Base itself, while the multi-stage
 * kinds leave Base fixed and keep their motion in Stages, so a state must be initialized again
 * before it changes between them.
 */
#include "support/DSP_Smoothing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace evo {
namespace {

constexpr int kMostStages = 3;

/// By the number of stages: 1 over its square root.
constexpr std::array<double, kMostStages + 1> kStageTimeShare = {0, 1, std::numbers::sqrt2 / 2,
                                                                 std::numbers::inv_sqrt3};

/// Shortens each stage so that the whole cascade takes about `time`.
void SetupCascade(TSmootherParams& params, int stages, double time) {
  // No stage gets less than one step. A time of 100 over two stages gives each about 70.7.
  std::fill_n(params.Poles.begin(), stages, SmoothCoef(std::max(time * kStageTimeShare[stages], 1.0)));
}

// A poleRatio of 1 is not allowed: with three equal poles the terms of the gain's divisor cancel
// to zero.
void SetupThirdOrder(TSmootherParams& params, double time, double poleRatio) {
  // The floor of 10 keeps the pole at 0.52 or above, so its logarithm stays defined.
  const double pole = 1 - 4.8 / std::max(time, 10.0);
  params.Poles = {pole, pole * poleRatio, pole * poleRatio * poleRatio};

  // Gains in the ratio 1 : -2 : 1 start the response with neither a jump nor a slope.
  const double gain = 1 / (-1 / std::log(params.Poles[2]) + 2 / std::log(params.Poles[1]) - 1 / std::log(pole));
  params.Gains = {gain, -2 * gain, gain};
}

void SetupFractionalStages(TSmootherParams& params, double time, double stages) {
  const double stageTime = time / std::sqrt(stages);
  for (int stage = 0; stage < kMostStages; ++stage) {
    // For 2.5 stages the shares are 1, 1 and 0.5. A stage without a share gets pole 0 and passes
    // its input straight on.
    const double share = std::min(stages - stage, 1.0);
    params.Poles[stage] = share > 0 ? SmoothCoef(stageTime * share) : 0;
  }
  params.Kind = skThreeStages;
}

double StepCascade(const TSmootherParams& params, TSmootherState& state, int stages, double target) {
  double signal = target - state.Base;
  for (int stage = 0; stage < stages; ++stage) {
    // Each stage smooths the output of the stage before it, within the same step.
    signal += (state.Stages[stage] - signal) * params.Poles[stage];
    state.Stages[stage] = signal;
  }
  return state.Base + signal;
}

double StepThirdOrder(const TSmootherParams& params, TSmootherState& state, double target) {
  double output = state.Base;
  for (int stage = 0; stage < kMostStages; ++stage) {
    // Unlike in the cascade, every stage receives the same input, and the gains combine the three
    // sums.
    state.Stages[stage] = params.Poles[stage] * state.Stages[stage] + (target - state.Base);
    output += params.Gains[stage] * state.Stages[stage];
  }
  return output;
}

}  // namespace

// Raised to the power of `time`, the result is 0.01; a time of 1 gives 0.01 itself.
double SmoothCoef(double time) { return std::exp(LnOnePercent / time); }

void SetupSmoother(TSmootherParams& params, TSmootherKind kind, double time, double parameter) {
  params.Kind = time > 0 ? kind : skPassThrough;
  switch (params.Kind) {
    case skOnePole: return SetupCascade(params, 1, time);
    case skTwoStages: return SetupCascade(params, 2, time);
    case skThreeStages: return SetupCascade(params, 3, time);
    case skThirdOrder: return SetupThirdOrder(params, time, parameter);
    case skFractionalStages: return SetupFractionalStages(params, time, parameter);
    case skPassThrough: return;
  }
}

// Also clears Stages, so no earlier motion carries over.
void InitSmoother(TSmootherState& state, double value) { state = {.Base = value}; }

double Smooth(const TSmootherParams& params, TSmootherState& state, double target) {
  switch (params.Kind) {
    case skOnePole: return state.Base = target + (state.Base - target) * params.Poles[0];
    case skTwoStages: return StepCascade(params, state, 2, target);
    case skThreeStages: return StepCascade(params, state, 3, target);
    case skThirdOrder: return StepThirdOrder(params, state, target);
    default: return target;
  }
}

}  // namespace evo
