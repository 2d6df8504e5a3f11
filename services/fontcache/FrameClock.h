// The animation clock that ticks in real time.

#pragma once

#include "services/include/SharedAnimClock.h"

namespace evo {

/// A clock at the display's frame period, which lives until its Release. While no callback is registered it has no
/// timer running. Each client gets one of its own, so that none outlives the code it calls.
SharedAnimClock* CreateFrameClock();

}  // namespace evo
