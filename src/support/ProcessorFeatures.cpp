#include "support/ProcessorFeatures.h"

#include <cpuid.h>
#include <xmmintrin.h>

namespace evo {
namespace {

bool SystemSavesAvxRegisters() {
  constexpr uint32_t kXmmAndYmmState = 0b110;
  uint32_t enabledState = 0;
  asm volatile("xgetbv" : "=a"(enabledState) : "c"(0) : "edx");
  return (enabledState & kXmmAndYmmState) == kXmmAndYmmState;
}

TProcessorFeatures ReadProcessorFeatures() {
  constexpr unsigned kFeatureLeaf = 1;
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  __get_cpuid(kFeatureLeaf, &eax, &ebx, &ecx, &edx);
  return {
      .SSE = (edx & bit_SSE) != 0,
      .SSE2 = (edx & bit_SSE2) != 0,
      .DenormalsAreZero = (edx & bit_FXSAVE) != 0,
      .AVX = (ecx & bit_OSXSAVE) != 0 && (ecx & bit_AVX) != 0 && SystemSavesAvxRegisters(),
  };
}

}  // namespace

const TProcessorFeatures& ProcessorFeatures() {
  static const TProcessorFeatures features = ReadProcessorFeatures();
  return features;
}

uint32_t SSEControlWord() {
  constexpr uint32_t kDenormalsAreZero = 0x40;
  const TProcessorFeatures& features = ProcessorFeatures();
  return _MM_MASK_MASK | _MM_FLUSH_ZERO_ON | (features.SSE && features.DenormalsAreZero ? kDenormalsAreZero : 0);
}

void LoadSSEControlWord() { _mm_setcsr(SSEControlWord()); }

void RestoreFPUControlWord() {
  constexpr uint16_t kControlWord = 0x033F;
  asm volatile("fnclex; fldcw %0" : : "m"(kControlWord));
}

}  // namespace evo
