// What the processor can do, and its floating-point modes.

#pragma once

#include <cstdint>

namespace evo {

struct TProcessorFeatures {
  bool SSE = false;
  bool SSE2 = false;
  bool DenormalsAreZero = false;
  bool AVX = false;  ///< The processor has it and the system saves its registers.
};

/// Read from the processor at the first call. Any thread.
const TProcessorFeatures& ProcessorFeatures();

/// Exceptions masked, round to nearest, flush to zero and, where there is such a mode, denormals are zero.
uint32_t SSEControlWord();
/// Puts SSEControlWord into force on the calling thread.
void LoadSSEControlWord();
/// Clears the calling thread's x87 exception flags and selects masked exceptions, 64-bit precision and round to
/// nearest.
void RestoreFPUControlWord();

}  // namespace evo
