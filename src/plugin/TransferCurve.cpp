/*
 * Reshapes a value in steps: its distance from the pivot, the bend by tension, the gain and shift
 * back into the range, then a random place in the humanize band. The constructor works the
 * settings into factors once, from a copy, so a curve does not follow later changes. Single
 * evaluations chain the steps, while a batch takes each step for all its jobs before the next.
 */
#include "plugin/TransferCurve.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "plugin/Random.h"

namespace evo {
namespace {

constexpr float kParamToUnit = 1.0f / kParamOne;

template <typename T>
T Sign(T value) {
  return static_cast<T>((value > 0) - (value < 0));
}

float FiniteOr(float result, float fallback) { return std::isfinite(result) ? result : fallback; }

/// The knob's travel is exponential: its ends stand for a tension of ±8192.
float TensionOfParam(int32_t param) {
  // Adding 1 before the logarithm and taking 1 off after makes travel 0 give exactly 0. Half
  // travel gives about 89.5, the square root of 8193 less 1.
  const float travel = static_cast<float>(param) * kParamToUnit;
  return static_cast<float>(std::exp(std::abs(travel) * std::log(kParamOne + 1.0)) - 1) * Sign(travel);
}

}  // namespace

// FGain divides by FInvLongerSide to undo the scaling in Bend. With Center at half of kParamOne,
// Multiply at kParamOne and no Offset or Tension, 0.75 in 0..1 becomes 0.25, then 0.5, then 0.5 *
// 0.5 + 0.5 = 0.75 again.
TTransferCurve::TTransferCurve(const TTargetSettings& settings)
    : FSettings(settings),
      FHumanize(static_cast<float>(settings.HumanizeAmount) * (1.0f / kFullHumanize)),
      FPivot(static_cast<float>(settings.Center) * kParamToUnit),
      FInvLongerSide(1 / std::max(FPivot, 1 - FPivot)),
      FGain(settings.Multiply / (FInvLongerSide * kParamOne)),
      FShift(static_cast<double>(settings.Offset) / kParamOne + FPivot) {
  PrepareTension(FTension, TensionOfParam(settings.Tension));
}

float TTransferCurve::Map(float value, TValueRange range) const {
  return FiniteOr(Scale(Bend(FromPivot(value, range)), range), value);
}

float TTransferCurve::MapAndHumanize(float value, TValueRange range, float random) const {
  return FiniteOr(Humanize(Scale(Bend(FromPivot(value, range)), range), range, random), value);
}

THumanizeBand TTransferCurve::BandAround(float mapped, TValueRange range) const {
  // For 0.6 in 0..1 with FHumanize at 0.5, lowest is 0.3 and highest 0.8.
  const double lowest = mapped - static_cast<double>(mapped - range.Min) * FHumanize;
  const double highest = mapped + static_cast<double>(range.Max - mapped) * FHumanize;
  switch (FSettings.HumanizeMode) {
    case hmSubtract: return {lowest, mapped};
    case hmSpread: return {lowest, highest};
    case hmAdd: return {mapped, highest};
    default: return {mapped, mapped};
  }
}

/// The signed distance, as a part of the range.
inline double TTransferCurve::FromPivot(float value, TValueRange range) const {
  return (double{value} - range.Min) / (double{range.Max} - range.Min) - FPivot;
}

/// The same distance after Tension, as a part of the longer side.
inline double TTransferCurve::Bend(double fromPivot) const {
  const auto riseLate = [this](double travel) {
    return (std::exp(travel * FTension.LnAbsTension1) - 1) * FTension.InvAbsTension;
  };
  double distance = std::abs(fromPivot) * FInvLongerSide;
  // riseLate(0) is 0, so positive tension keeps a distance of 1 at 1, and negative tension keeps 0
  // at 0. Zero tension skips both lines and stays linear.
  if (FTension.Tension > 0) distance = 1 - riseLate(1 - distance);
  if (FTension.Tension < 0) distance = riseLate(distance);
  // The side is that of the distance in single precision: one that flushes to zero there lies on the pivot.
  return Sign(static_cast<float>(fromPivot)) * distance;
}

inline float TTransferCurve::Scale(double bent, TValueRange range) const {
  const auto unit = static_cast<float>(std::clamp(bent * FGain + FShift, 0.0, 1.0));
  // Rounding to single precision can carry the sum just past an end of the range, hence the second
  // clamp.
  return std::clamp(static_cast<float>(unit * (double{range.Max} - range.Min) + range.Min), range.Min, range.Max);
}

inline float TTransferCurve::Humanize(float mapped, TValueRange range, float random) const {
  if (FHumanize <= 0) return mapped;
  const double place = random != 0 ? random : DrawRandom();
  const THumanizeBand band = BandAround(mapped, range);
  return static_cast<float>(band.Low + place * (band.High - band.Low));
}

void TCurveBatch::Run() {
  const std::span jobs(FJobs.data(), FCount);
  // The caller's value stays untouched until the last loop, which still needs it as the fallback.
  for (TJob& job : jobs) job.Distance = job.Curve->FromPivot(*job.Value, job.Range);
  for (TJob& job : jobs) job.Distance = job.Curve->Bend(job.Distance);
  for (TJob& job : jobs) job.Mapped = job.Curve->Scale(job.Distance, job.Range);
  for (TJob& job : jobs) *job.Value = FiniteOr(job.Curve->Humanize(job.Mapped, job.Range, job.Random), *job.Value);
}

}  // namespace evo
