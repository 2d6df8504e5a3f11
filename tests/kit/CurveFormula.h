// The transfer curve as one plain formula in doubles: the yardstick of the plug-in's results and of its speed.

#pragma once

#include <algorithm>
#include <cmath>

#include "plugin/Parameters.h"

namespace evo {

/// `random` picks the place in the humanize band: 0 is its lower edge and 1 its upper.
inline double CurveFormula(const TTargetSettings& settings, double value, double min, double max, double random) {
  const double center = settings.Center / 8192.0;
  const double longerSide = std::max(center, 1 - center);
  const double offCenter = (value - min) / (max - min) - center;

  double bent = std::abs(offCenter) / longerSide;
  if (settings.Tension != 0) {
    const double tension = std::exp(std::abs(settings.Tension) / 8192.0 * std::log(8193.0)) - 1;
    const double rise = (std::exp((settings.Tension > 0 ? 1 - bent : bent) * std::log(tension + 1)) - 1) / tension;
    bent = settings.Tension > 0 ? 1 - rise : rise;
  }

  const double side = (offCenter > 0) - (offCenter < 0);
  const double unit = side * bent * longerSide * settings.Multiply / 8192 + settings.Offset / 8192.0 + center;
  const double mapped = min + std::clamp(unit, 0.0, 1.0) * (max - min);

  const double amount = settings.HumanizeAmount / 16384.0;
  const double low = settings.HumanizeMode == hmAdd ? mapped : mapped - (mapped - min) * amount;
  const double high = settings.HumanizeMode == hmSubtract ? mapped : mapped + (max - mapped) * amount;
  return low + random * (high - low);
}

}  // namespace evo
