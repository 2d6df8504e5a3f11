// The toolkit's own cursors.

#pragma once

#include "classlib/Input.h"

namespace evo {

inline constexpr TCursor kFirstToolkitCursor = 200;
inline constexpr TCursor kLastToolkitCursor = 213;

/// Where a press steps a value, or scrolls, in that direction.
inline constexpr TCursor crStepLeft = 200;
inline constexpr TCursor crStepRight = 201;
inline constexpr TCursor crStepUp = 202;
inline constexpr TCursor crStepDown = 203;
/// Where a press collapses a panel or expands it.
inline constexpr TCursor crCollapse = 207;

}  // namespace evo
