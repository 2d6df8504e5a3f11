#include "support/QuickThreads.h"

#include <algorithm>

#include "classlib/Win32.h"

namespace evo {
namespace {

int Processors = 1;

}  // namespace

void InitQuickThreads() {
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  Processors = std::max(static_cast<int>(system.dwNumberOfProcessors), 1);
}

int ProcessorCount() { return Processors; }

}  // namespace evo
