#include "support/SysTools.h"

#include "classlib/Win32.h"

namespace evo {
namespace {

LARGE_INTEGER CountsPerSecond;

}  // namespace

void InitSysTools() {
  LoadSSEControlWord();
  QueryPerformanceFrequency(&CountsPerSecond);
}

int64_t PerfFrequency() { return CountsPerSecond.QuadPart; }

int64_t PerfCounter() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

}  // namespace evo
