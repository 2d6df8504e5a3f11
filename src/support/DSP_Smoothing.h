// Smoothers, and the convention that every time constant follows: it is the time in which a distance decays to 1 %.

#pragma once

#include <array>
#include <cstdint>
#include <numbers>
#include <span>

namespace evo {

inline constexpr double LnOnePercent = -2 * std::numbers::ln10;

/// The factor per step that leaves 1 % after `time` steps.
double SmoothCoef(double time);

enum TSmootherKind : int32_t {
  skPassThrough = -1,
  skOnePole,
  skThirdOrder,  ///< Three poles in parallel; the parameter, a little below 1, is the ratio between them.
  skThreeStages,
  skTwoStages,
  skFractionalStages,  ///< The parameter is the number of stages, up to 3. Set up as skThreeStages.
};

struct TSmootherParams {
  std::array<double, 3> Poles{};
  std::array<double, 3> Gains{};  ///< Of each pole in the output; skThirdOrder only.
  TSmootherKind Kind = skPassThrough;
};

struct TSmootherState {
  std::array<double, 3> Stages{};  ///< Relative to Base.
  double Base = 0;
};

/// `time` is in steps; at 0 or below the smoother passes its input through.
void SetupSmoother(TSmootherParams& params, TSmootherKind kind, double time, double parameter);
/// Puts the smoother at rest at `value`.
void InitSmoother(TSmootherState& state, double value);
/// Takes one step toward `target` and answers the smoothed value.
double Smooth(const TSmootherParams& params, TSmootherState& state, double target);

/// A one-pole follower that rises and falls at different speeds, over blocks of interleaved channels.
template <class TSample, size_t Channels>
struct TBlockFollower {
  /// Replaces each sample with the level that follows it.
  void Follow(std::span<TSample> block) {
    for (size_t index = 0; index < block.size(); ++index) {
      TSample& level = Levels[index % Channels];
      const TSample target = block[index];
      block[index] = level = target + (level - target) * (target > level ? RiseCoef : FallCoef);
    }
  }

  TSample RiseCoef = 0;
  TSample FallCoef = 0;
  std::array<TSample, Channels> Levels{};
};

}  // namespace evo
