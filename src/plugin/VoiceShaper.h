// Applies the six targets to a voice's parameters and to its display record.

#pragma once

#include <array>

#include "plugin/TransferCurve.h"
#include "plugin/VP_Def.h"

namespace evo {

struct TVisParams;

/// A note's places in the humanize bands, one per target, drawn when it starts.
using TNoteRandoms = std::array<double, kTargetCount>;

/// Keeps each target's curve prepared for as long as its settings stay the same. Belongs to the thread that runs the
/// voice operations; never allocates.
class TVoiceShaper {
 public:
  explicit TVoiceShaper(const TShaperSettings& settings) : FSettings(settings) {}

  /// The source's parameters with every active target but Release reshaped. `finePitch` is in cents. A display record
  /// gets the values before and after.
  TVoiceParams ApplyTargets(const TVoiceParams& source, float finePitch, const TNoteRandoms& randoms,
                            TVisParams* display);

  /// Humanized afresh at each call.
  float ShapeRelease(float velocity);

 private:
  const TTransferCurve& Curve(TTarget target);

  const TShaperSettings& FSettings;
  std::array<TTransferCurve, kTargetCount> FCurves;
};

/// A voice's velocity as the host's measure of loudness, on which full velocity is 100/128.
float LoudnessOfVelocity(float velocity);

}  // namespace evo
