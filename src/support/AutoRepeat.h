// The one timer behind press-and-hold repetition. The control that started it last has it.

#pragma once

#include "support/QuickTimers.h"

namespace evo {

/// Null until the first start. A handler sets its interval to follow the long first delay with a faster repeat.
TQuickTimer* AutoRepeatTimer();

void StartAutoRepeat(int intervalMs, TNotifyEvent handler);
/// Stops the timer if `handler` has it, and answers whether it has.
bool StopAutoRepeat(TNotifyEvent handler);
/// The same for any method of `object`. A control that repeats calls this when it is destroyed.
bool StopAutoRepeatFor(const void* object);

void FinalizeAutoRepeat();

}  // namespace evo
