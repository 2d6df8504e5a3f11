// The floating-point mode switches.
#include <pmmintrin.h>

#include "services/include/Primitives.h"

namespace evo {

TIppStatus ippSetFlushToZero(int32_t value, uint32_t* previousMask) {
  const uint32_t control = _mm_getcsr();
  if (previousMask) *previousMask = control & _MM_MASK_UNDERFLOW;
  // The processor flushes only while the underflow exception is masked.
  _mm_setcsr(value ? control | _MM_FLUSH_ZERO_ON | _MM_MASK_UNDERFLOW : control & ~uint32_t{_MM_FLUSH_ZERO_ON});
  return ippStsNoErr;
}

TIppStatus ippSetDenormAreZeros(int32_t value) {
  const uint32_t control = _mm_getcsr();
  _mm_setcsr(value ? control | _MM_DENORMALS_ZERO_ON : control & ~uint32_t{_MM_DENORMALS_ZERO_ON});
  return ippStsNoErr;
}

}  // namespace evo
