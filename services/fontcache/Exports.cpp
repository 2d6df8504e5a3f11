// The exports of SharedFontCache_x64.dll.

#include "classlib/Exceptions.h"
#include "services/fontcache/FrameClock.h"

extern "C" __declspec(dllexport) evo::SharedAnimClock* AcquireSharedAnimTimer() {
  return evo::Guarded<evo::SharedAnimClock*>(nullptr, evo::CreateFrameClock);
}
