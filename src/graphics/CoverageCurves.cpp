#include "graphics/CoverageCurves.h"

#include <cmath>

#include "classlib/Rounding.h"

namespace evo {

constinit std::array<std::array<int, 257>, 4> CoverageCurves{};

void InitCoverageCurves() {
  constexpr double kExponents[] = {1, 5.0 / 6, 2.0 / 3, 0.5};
  for (size_t curve = 0; curve < CoverageCurves.size(); ++curve) {
    for (int coverage = 0; coverage <= 256; ++coverage)
      CoverageCurves[curve][coverage] = Round(256 * std::pow(coverage / 256.0, kExponents[curve]));
  }
}

}  // namespace evo
