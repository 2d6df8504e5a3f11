// The tension of a transfer curve, with the terms that need not be computed for every value.

#pragma once

#include <cmath>

namespace evo {

struct TTensionRec {
  float Tension = 0;
  float InvAbsTension = 0;  ///< 1 / |Tension|
  float LnAbsTension1 = 0;  ///< ln(|Tension| + 1)
};

/// A tension of 0 is a straight line, which needs neither term: they are left as they are.
inline void PrepareTension(TTensionRec& record, float tension) {
  record.Tension = tension;
  if (tension == 0) return;
  const double magnitude = std::fabs(double{tension});
  record.InvAbsTension = static_cast<float>(1 / magnitude);
  record.LnAbsTension1 = static_cast<float>(std::log(magnitude + 1));
}

}  // namespace evo
