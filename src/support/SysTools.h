// The first unit to start: the loading thread's floating-point modes and the performance counter.

#pragma once

#include <cstdint>

#include "support/ProcessorFeatures.h"

namespace evo {

void InitSysTools();

/// Counts of the performance counter per second.
int64_t PerfFrequency();
/// The performance counter's present reading.
int64_t PerfCounter();

}  // namespace evo
