#include "graphics/GradientTables.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "support/SoundProcs.h"

namespace evo {
namespace {

void FillLinear(std::span<float> ramp, float step) {
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) * step;
}

void Invert(std::span<float> ramp) {
  for (float& element : ramp) element = 1 - element;
}

/// False when the curve is too slight, or too steep, for single precision.
bool FillExponential(std::span<float> ramp, float step, float curve) {
  FillExpDecay(ramp.data(), int(ramp.size()), 1, std::exp(4 * curve * step));
  const float last = ramp.back();
  if (!std::isnormal(last)) return false;
  for (float& element : ramp) element /= last;
  return true;
}

void FillCubic(std::span<float> ramp, float step, float curve) {
  FillLinear(ramp, step);
  if (curve < 0) Invert(ramp);
  ShapeRamp(ramp, std::abs(curve));
  if (curve < 0) Invert(ramp);
}

}  // namespace

void ShapeRamp(std::span<float> ramp, float amount) {
  for (float& t : ramp) t += (t * t * t - t) * amount;
}

void RampToColors(std::span<const float> ramp, int16_t* table, const TFloats4& start, const TFloats4& delta) {
  const __m128 starts = _mm_loadu_ps(start.data());
  const __m128 deltas = _mm_loadu_ps(delta.data());
  for (const float t : ramp) {
    // Too large a value would convert to the smallest integer.
    const __m128i channels = _mm_cvtps_epi32(_mm_min_ps(starts + deltas * t, _mm_set1_ps(INT16_MAX)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(table), _mm_packs_epi32(channels, channels));
    table += start.size();
  }
}

void BuildGradientTable(int16_t* table, int count, const TFloats4& start, const TFloats4& delta, float curve,
                        TRampFlags flags) {
  if (count <= 0) return;
  std::array<float, kMaxGradientEntries> storage;
  const std::span ramp(storage.data(), std::min(count, kMaxGradientEntries));
  // A table of one entry holds the start colour rather than a step divided by zero.
  const float step = 1 / float(std::max<size_t>(ramp.size() - 1, 1));

  if (!flags.Has(rpExponential))
    FillCubic(ramp, step, curve);
  else if (!FillExponential(ramp, step, curve))
    FillLinear(ramp, step);

  if (flags.Has(rpBump)) BumpCurve(ramp.data(), ramp.data(), int(ramp.size()));
  RampToColors(ramp, table, start, delta);
}

}  // namespace evo
