// The transfer curve and the shaping of a voice written out once more, step by step, with every rounding to single
// precision that the product promises and no other: the yardstick that the plug-in must meet bit for bit, since
// projects rely on the very same notes coming out. Everything that is not rounded to single is a double.
//
// Written apart from the plug-in's own code; it shares only the settings and the record layouts with it. Run it under
// the same floating-point control word as the code that it checks: flush-to-zero and denormals-are-zero change results.

#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "plugin/Parameters.h"

namespace evo::exact {

inline float Single(double value) { return static_cast<float>(value); }

inline double SignOf(double value) { return (value > 0) - (value < 0); }

struct TTension {
  float Tension = 0;
  float InvAbsTension = 0;
  float LnAbsTension1 = 0;
};

/// For a tension of 0 only the first field is set; the curve reads no other then.
inline TTension PrepareTension(float tension) {
  TTension prepared{.Tension = tension};
  if (tension != 0) {
    const double size = std::abs(double(tension));
    prepared.InvAbsTension = Single(1 / size);
    prepared.LnAbsTension1 = Single(std::log(size + 1));
  }
  return prepared;
}

/// Whether a target changes anything: not when Multiply is 8192 and Offset, Tension and Humanize amount are 0, whatever
/// Center and the humanize mode are, since the curve is then the identity.
inline bool IsActive(const TTargetSettings& settings) {
  const bool neutral =
      settings.Multiply == 8192 && settings.Offset == 0 && settings.Tension == 0 && settings.HumanizeAmount == 0;
  return !neutral;
}

/// The place in the humanize band: the note's own random, or when that is exactly 0 the fresh one, drawn by the caller.
struct TRandom {
  float Stored;
  double Fresh = 0;
};

/// One value through one target's curve and, when `humanize` holds, its humanize band.
inline float TransformValue(const TTargetSettings& settings, float value, float min, float max, bool humanize,
                            TRandom random) {
  // The settings as fractions.
  const float amount = Single(settings.HumanizeAmount * double(Single(1.0 / 16384)));
  const float pivot = Single(settings.Center * double(Single(1.0 / 8192)));
  const double longerSide = pivot > 1.0 - pivot ? double(pivot) : 1.0 - pivot;
  const double stretch = 1 / longerSide;

  // Tension: |t| runs from 0 to 8192.
  const float tensionSize = Single(std::abs(settings.Tension * double(Single(1.0 / 8192))));
  const double tensionSign = SignOf(settings.Tension);
  const float tension = Single(double(Single(std::exp(tensionSize * std::log(8193.0)) - 1)) * tensionSign);
  const TTension bend = PrepareTension(tension);

  const double gain = settings.Multiply / (stretch * 8192);
  const double shift = settings.Offset / 8192.0 + pivot;

  // The curve of the value as a part of its range.
  const double part = (double(value) - min) / (double(max) - min);
  const double fromPivot = part - pivot;
  const double side = SignOf(Single(fromPivot));
  const double stretched = std::abs(fromPivot) * stretch;
  double bent = stretched;
  if (bend.Tension > 0) {
    bent = 1 - (std::exp((1 - stretched) * bend.LnAbsTension1) - 1) * bend.InvAbsTension;
  } else if (bend.Tension < 0) {
    bent = (std::exp(stretched * bend.LnAbsTension1) - 1) * bend.InvAbsTension;
  }
  double unit = side * bent * gain + shift;
  if (unit < 0) unit = 0;
  if (unit > 1) unit = 1;

  float mapped = Single(double(Single(unit)) * (double(max) - min) + min);
  if (min > mapped) {
    mapped = min;
  } else if (mapped > max) {
    mapped = max;
  }
  if (!humanize || !(amount > 0)) return mapped;

  // The band, from differences taken in single precision.
  const float below = mapped - min;
  const float above = max - mapped;
  double low = mapped;
  double high = mapped;
  if (settings.HumanizeMode == hmSubtract || settings.HumanizeMode == hmSpread) low = mapped - below * double(amount);
  if (settings.HumanizeMode == hmAdd || settings.HumanizeMode == hmSpread) high = mapped + above * double(amount);
  const double place = random.Stored != 0 ? double(random.Stored) : random.Fresh;
  return Single(low + place * (high - low));
}

/// A voice's ten parameters, by their places: 0 to 4 as the note began (pan, velocity, pitch in cents, Mod X, Mod Y),
/// 5 to 9 the same as it sounds now.
using TVoiceValues = std::array<float, 10>;
enum TVoicePlace : uint8_t {
  vpVelocity = 1,
  vpPitch = 2,
  vpPan = 5,
  vpNowVelocity = 6,
  vpNowPitch = 7,
  vpModX = 8,
  vpModY = 9
};

struct TDisplayValues {
  std::array<double, kTargetCount> Before{};
  std::array<double, kTargetCount> After{};
};

using TTargets = std::array<TTargetSettings, kTargetCount>;
using TRandoms = std::array<double, kTargetCount>;

/// A bipolar value, or a fine pitch as a part of 1200 cents, on the display's scale of 0..1.
inline double DisplayOfBipolar(float value) { return double((value + 1.0f) * 0.5f); }

/// In single precision throughout, but for the logarithms and their quotient.
inline double DisplayOfVelocity(float velocity) {
  const float loudness = 10.0f * velocity + 1.0f;
  const float fullLoudness = 2610.0f * Single(1.0 / 127) + 1.0f;
  return double(Single(std::log(double(loudness)) / std::log(double(fullLoudness))) * Single(1.0 / 128) * 127.0f);
}

/// Every active target but Release applied to a voice. `finePitch` is the host's fine pitch in cents.
inline TVoiceValues ApplyTargets(const TTargets& targets, const TVoiceValues& source, float finePitch,
                                 const TRandoms& randoms, TDisplayValues* display) {
  TVoiceValues voice = source;
  const float pitchBase = Single(voice[vpPitch] - double(Single(voice[vpNowPitch] - double(finePitch))));
  const float pitch = Single(finePitch * double(Single(1.0 / 1200)));
  if (display) {
    display->Before = {DisplayOfVelocity(voice[vpVelocity]),
                       -1,
                       DisplayOfBipolar(pitch),
                       DisplayOfBipolar(voice[vpPan]),
                       DisplayOfBipolar(voice[vpModX]),
                       DisplayOfBipolar(voice[vpModY])};
  }
  const auto active = [&](TTarget target) { return IsActive(targets[target]); };
  const auto transform = [&](TTarget target, float value, float min) {
    return TransformValue(targets[target], value, min, 1, true, {Single(randoms[target])});
  };

  constexpr std::pair<TTarget, TVoicePlace> kBipolarTargets[] = {{tgPan, vpPan}, {tgModX, vpModX}, {tgModY, vpModY}};
  for (const auto& [target, place] : kBipolarTargets) {
    if (active(target)) voice[place] = transform(target, voice[place], -1);
  }
  double pitchShown = pitch;
  if (active(tgPitch)) {
    const double cents = double(transform(tgPitch, pitch, -1)) * 1200;
    voice[vpNowPitch] = Single(double(Single(voice[vpPitch] - double(pitchBase))) + cents);
    pitchShown = cents / 1200;
  }
  if (active(tgVelocity)) {
    voice[vpNowVelocity] = voice[vpVelocity] = transform(tgVelocity, voice[vpNowVelocity], 0);
  }

  if (display) {
    display->After = display->Before;
    if (active(tgVelocity)) display->After[tgVelocity] = transform(tgVelocity, Single(display->Before[tgVelocity]), 0);
    if (active(tgPitch)) display->After[tgPitch] = DisplayOfBipolar(Single(pitchShown));
    display->After[tgPan] = DisplayOfBipolar(voice[vpPan]);
    display->After[tgModX] = DisplayOfBipolar(voice[vpModX]);
    display->After[tgModY] = DisplayOfBipolar(voice[vpModY]);
  }
  return voice;
}

/// The host's release velocity, humanized with a number drawn afresh for each question.
inline float ShapeRelease(const TTargetSettings& release, float velocity, double fresh) {
  return TransformValue(release, velocity, 0, 1, true, {0, fresh});
}

/// A velocity as the host's loudness, on which full velocity is 100/128.
inline float LoudnessOfVelocity(float velocity) {
  const float level = Single(std::log(double(Single(10.0 * velocity + 1))) * double(Single(1 / std::log(11.0))));
  return Single(double(level) * double(Single(1.0 / 128)) * 100);
}

}  // namespace evo::exact
