#include "support/SoundProcs.h"

#include <emmintrin.h>

#include "support/DSP_Smoothing.h"

namespace evo {
namespace {

__m128 Magnitude(__m128 values) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), values); }

__m128 Fraction(__m128 values) {
  // From 2^23 on a float has no fraction, and soon after that it no longer fits the integer it is truncated through.
  const __m128 hasFraction = _mm_cmplt_ps(Magnitude(values), _mm_set1_ps(1 << 23));
  return _mm_and_ps(hasFraction, values - _mm_cvtepi32_ps(_mm_cvttps_epi32(values)));
}

/// Runs a four-lane kernel over an array: eight elements a step, the remainder one by one.
void Transform(const float* input, float* output, int count, auto kernel) {
  int index = 0;
  for (; index + 8 <= count; index += 8) {
    _mm_storeu_ps(output + index, kernel(_mm_loadu_ps(input + index)));
    _mm_storeu_ps(output + index + 4, kernel(_mm_loadu_ps(input + index + 4)));
  }
  for (; index < count; ++index) _mm_store_ss(output + index, kernel(_mm_load_ss(input + index)));
}

}  // namespace

TAudioRenderer::TAudioRenderer(const TAudioRenderer* source) {
  TAudioRenderer::SetSampleRate(source ? source->FSampleRate : kReferenceRate);
}

void TAudioRenderer::SetSampleRate(int32_t rate) {
  FSampleRate = rate;
  FInverseRate = 1.0 / rate;
  FRateRatio = double{kReferenceRate} / rate;
  FAngularStep = FInverseRate * (2 * std::numbers::pi);
  FNyquistLimit = static_cast<float>(rate * 0.4999);
  FMsFactor = static_cast<float>(FRateRatio * 0.001);
  FCoef15Ms = static_cast<float>(SmoothCoef(MsToSamples(15)));
}

void TriangleWave(const float* positions, float* output, int count, float frequency, float amplitude) {
  Transform(positions, output, count,
            [=](__m128 position) { return Magnitude(2.0f * Fraction(position * frequency) - 1.0f) * amplitude; });
}

float FillExpDecay(float* output, int count, float distance, float ratio) {
  for (int index = 0; index < count; ++index) {
    output[index] = 1 - distance;
    distance *= ratio;
  }
  return distance;
}

void BumpCurve(const float* input, float* output, int count) {
  Transform(input, output, count, [](__m128 x) { return (x * x) * ((x - 2.0f) * (x - 2.0f)); });
}

}  // namespace evo
