// How many threads the machine can run at once.

#pragma once

namespace evo {

void InitQuickThreads();

/// At least 1.
int ProcessorCount();

}  // namespace evo
