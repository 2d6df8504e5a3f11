// The curve that maps a note's value to its reshaped value, and the random variation added to it.

#pragma once

#include <array>

#include "plugin/Parameters.h"
#include "support/DSP_Tension.h"

namespace evo {

struct TValueRange {
  float Min;
  float Max;
};
inline constexpr TValueRange kUnipolar{0, 1};
inline constexpr TValueRange kBipolar{-1, 1};

/// The values between which Humanize chooses.
struct THumanizeBand {
  double Low;
  double High;
};

/// One target's settings, prepared for many evaluations.
///
/// Center is the pivot. Tension bends both sides of it, scaled so that the longer side spans the whole bend; Multiply
/// then stretches the result around the pivot and Offset shifts it. Projects rely on the very same notes coming out, so
/// which steps round to single precision is deliberate.
class TTransferCurve {
 public:
  explicit TTransferCurve(const TTargetSettings& settings = {});

  const TTargetSettings& Settings() const { return FSettings; }

  /// The curve alone. Like the next, it answers the value itself when wild settings leave no finite value to play.
  float Map(float value, TValueRange range) const;
  /// The curve, and then the place in the humanize band that random (0..1) picks. A random of 0 draws a fresh one.
  float MapAndHumanize(float value, TValueRange range, float random) const;
  /// The band around a value that Map has answered.
  THumanizeBand BandAround(float mapped, TValueRange range) const;

 private:
  friend class TCurveBatch;

  double FromPivot(float value, TValueRange range) const;
  double Bend(double fromPivot) const;
  float Scale(double bent, TValueRange range) const;
  float Humanize(float mapped, TValueRange range, float random) const;

  TTargetSettings FSettings;
  float FHumanize;
  double FPivot;
  double FInvLongerSide;
  double FGain;
  double FShift;
  TTensionRec FTension{};
};

/// MapAndHumanize for several values at once. One evaluation is a long chain of operations that each wait for the last;
/// taken in step, the chains overlap in the processor.
class TCurveBatch {
 public:
  static constexpr int kCapacity = 6;

  /// Run replaces `value`. It and the curve must live until then.
  void Add(const TTransferCurve& curve, float& value, TValueRange range, float random) {
    FJobs[FCount++] = {&curve, &value, range, random, 0, 0};
  }
  void Run();

 private:
  struct TJob {
    const TTransferCurve* Curve;
    float* Value;
    TValueRange Range;
    float Random;
    float Mapped;
    /// From the pivot: as a part of the range, then bent.
    double Distance;
  };

  std::array<TJob, kCapacity> FJobs;
  size_t FCount = 0;
};

}  // namespace evo
