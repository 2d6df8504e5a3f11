// The sample-rate record of a plug-in instance, and a few waveforms computed over arrays.

#pragma once

#include <cstdint>
#include <numbers>

namespace evo {

inline constexpr double Ln2 = std::numbers::ln2;
inline constexpr float InvLn11 = 1 / 2.3978952727983707f;

/// A sample rate and the constants that follow from it.
class TAudioRenderer {
 public:
  static constexpr int32_t kReferenceRate = 44100;

  /// Starts at the rate of `source`, or at the reference rate.
  explicit TAudioRenderer(const TAudioRenderer* source = nullptr);
  virtual ~TAudioRenderer() = default;

  virtual void SetSampleRate(int32_t rate);
  double MsToSamples(double milliseconds) const { return milliseconds * 0.001 * FSampleRate; }

  int32_t SampleRate() const { return FSampleRate; }
  double InverseRate() const { return FInverseRate; }
  /// The reference rate over this one.
  double RateRatio() const { return FRateRatio; }
  /// Radians per sample at 1 Hz.
  double AngularStep() const { return FAngularStep; }
  /// Just below half the rate, in Hz.
  float NyquistLimit() const { return FNyquistLimit; }
  /// A thousandth of RateRatio.
  float MsFactor() const { return FMsFactor; }
  float MsFactor10() const { return FMsFactor * 10; }
  float MsFactor32768() const { return FMsFactor * 32768; }
  /// The coefficient per sample of a 15 ms smoother.
  float Coef15Ms() const { return FCoef15Ms; }

 private:
  int32_t FSampleRate = 0;
  double FInverseRate = 0;
  double FRateRatio = 0;
  double FAngularStep = 0;
  float FNyquistLimit = 0;
  float FMsFactor = 0;
  float FCoef15Ms = 0;
};

/// output = |2 × frac(position × frequency) - 1| × amplitude, the fraction keeping its sign. May work in place.
void TriangleWave(const float* positions, float* output, int count, float frequency, float amplitude);
/// output = 1 - distance, the distance shrinking by `ratio` after each element. Answers the distance that is left.
float FillExpDecay(float* output, int count, float distance, float ratio);
/// output = x² × (x - 2)²: level at 0, rising to 1 at 1, and level again at 2. May work in place.
void BumpCurve(const float* input, float* output, int count);

}  // namespace evo
