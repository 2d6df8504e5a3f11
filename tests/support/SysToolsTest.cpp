/*
 * Checks the floating-point control words and the AVX flag against what the processor itself
 * reports.
 */
#include "support/SysTools.h"

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <thread>

namespace evo {
namespace {

TEST(SysTools, TheControlWordsAreLoadedOverWhateverWasThere) {
  // Control words belong to a thread, so the odd settings made here end with it and cannot disturb
  // other tests.
  std::thread([] {
    uint16_t x87 = 0x0C7F;
    asm volatile("fldcw %0" : : "m"(x87));
    _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);

    RestoreFPUControlWord();
    LoadSSEControlWord();
    asm volatile("fnstcw %0" : "=m"(x87));
    EXPECT_EQ(_mm_getcsr(), 0x9FC0u);
    // Bit 6 is reserved, and reads as set.
    EXPECT_EQ(x87 & ~0x40, 0x033F);
  }).join();
}

TEST(SysTools, AvxIsReportedAsTheCompilersRuntimeSeesIt) {
  EXPECT_EQ(ProcessorFeatures().AVX, __builtin_cpu_supports("avx") != 0);
}

}  // namespace
}  // namespace evo
