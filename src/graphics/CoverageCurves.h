// Curves from a pixel's coverage to its blend weight: they make thin antialiased shapes look bolder.

#pragma once

#include <array>
#include <cstdint>

namespace evo {

/// The exponents are 1, 5/6, 2/3 and 1/2.
enum TCoverageCurve : uint8_t { ccLinear, ccSlight, ccMedium, ccStrong };

/// For each curve, the weight of a coverage; both run from 0 to 256.
extern std::array<std::array<int, 257>, 4> CoverageCurves;

void InitCoverageCurves();

}  // namespace evo
