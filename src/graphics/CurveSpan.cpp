#include "graphics/CurveSpan.h"

#include <algorithm>

namespace evo {

void TCurveSpan::Advance(float y1, float y2, float halfWidth, TCurveSpanFlags flags) {
  const auto [low, high] = std::minmax(y1, y2);
  const bool joined = !flags.HasAny({cfStart, cfDetached});
  const float top = (joined ? std::min(low, Low) : low) - halfWidth;
  const float bottom = (joined ? std::max(high, High) : high) + halfWidth;

  OuterTop = flags.Has(cfStart) ? top : Top;
  OuterBottom = flags.Has(cfStart) ? bottom : Bottom;
  Top = top;
  Bottom = bottom;
  Low = low;
  High = high;
}

}  // namespace evo
