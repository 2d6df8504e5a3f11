#include "plugin/VoiceShaper.h"

#include <cmath>

#include "plugin/NoteDisplay.h"
#include "support/SoundProcs.h"

namespace evo {
namespace {

/// Pitch's curve spans an octave either way.
constexpr float kPitchRangeCents = 1200;

/// The host's velocities are levels on an exponential scale; this is the logarithm that undoes it.
double LogOfLevel(float level) { return std::log(double{level}); }

/// Worked out in single precision throughout, but for the logarithms.
float VelocityOnDisplay(float velocity) {
  constexpr float kTopOfScale = 2610 * (1.0f / 127) + 1;
  return static_cast<float>(LogOfLevel(10 * velocity + 1) / std::log(double{kTopOfScale})) * (1.0f / 128) * 127;
}

float BipolarOnDisplay(float value) { return (value + 1) * 0.5f; }

/// Only the fine pitch is reshaped: whatever else has moved the note, a slide for one, stays.
float PitchWithoutFine(const TVoiceParams& params, float finePitch) {
  const float fromInitial = params.Initial.Pitch - (params.Current.Pitch - finePitch);
  return params.Initial.Pitch - fromInitial;
}

void Show(std::array<double, kTargetCount>& shown, const TVoiceLevels& levels, float velocity, float pitch) {
  shown[tgVelocity] = velocity;
  shown[tgPitch] = BipolarOnDisplay(pitch);
  shown[tgPan] = BipolarOnDisplay(levels.Pan);
  shown[tgModX] = BipolarOnDisplay(levels.ModX);
  shown[tgModY] = BipolarOnDisplay(levels.ModY);
}

}  // namespace

TVoiceParams TVoiceShaper::ApplyTargets(const TVoiceParams& source, float finePitch, const TNoteRandoms& randoms,
                                        TVisParams* display) {
  TCurveBatch batch;
  const auto reshape = [&](TTarget target, float& value, TValueRange range) {
    const TTransferCurve& curve = Curve(target);
    const bool isActive = curve.Settings().IsActive();
    if (isActive) batch.Add(curve, value, range, static_cast<float>(randoms[target]));
    return isActive;
  };

  TVoiceParams shaped = source;
  const float pitchBefore = finePitch * (1 / kPitchRangeCents);
  float pitchAfter = pitchBefore;
  // The display has its own velocity scale. The curve is applied on that, so that the note lands on the drawn curve.
  const float shownVelocityBefore = display ? VelocityOnDisplay(source.Initial.Velocity) : 0;
  float shownVelocityAfter = shownVelocityBefore;

  reshape(tgPan, shaped.Current.Pan, kBipolar);
  reshape(tgModX, shaped.Current.ModX, kBipolar);
  reshape(tgModY, shaped.Current.ModY, kBipolar);
  const bool pitchIsActive = reshape(tgPitch, pitchAfter, kBipolar);
  const bool velocityIsActive = reshape(tgVelocity, shaped.Current.Velocity, kUnipolar);
  if (display && velocityIsActive) {
    batch.Add(FCurves[tgVelocity], shownVelocityAfter, kUnipolar, static_cast<float>(randoms[tgVelocity]));
  }
  batch.Run();

  if (velocityIsActive) shaped.Initial.Velocity = shaped.Current.Velocity;
  if (pitchIsActive) {
    // Rounded once, with the pitch it is added to.
    const double cents = double{pitchAfter} * kPitchRangeCents;
    shaped.Current.Pitch = static_cast<float>(PitchWithoutFine(source, finePitch) + cents);
  }
  if (display) {
    Show(display->Before, source.Current, shownVelocityBefore, pitchBefore);
    Show(display->After, shaped.Current, shownVelocityAfter, pitchAfter);
  }
  return shaped;
}

float TVoiceShaper::ShapeRelease(float velocity) { return Curve(tgRelease).MapAndHumanize(velocity, kUnipolar, 0); }

const TTransferCurve& TVoiceShaper::Curve(TTarget target) {
  const TTargetSettings settings = FSettings.Target(target);
  if (FCurves[target].Settings() != settings) FCurves[target] = TTransferCurve(settings);
  return FCurves[target];
}

float LoudnessOfVelocity(float velocity) {
  // The level is rounded to single precision once, from its exact value.
  return static_cast<float>(LogOfLevel(static_cast<float>(10.0 * velocity + 1)) * InvLn11) * (1.0f / 128) * 100;
}

}  // namespace evo
